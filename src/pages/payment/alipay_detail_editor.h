// The editor buttons the Alipay-style detail pages share: picture boxes filled from a file, a
// random avatar or the bank emblem; fields filled with a random name or account, or a time.
// Each does nothing when its target control does not exist. They change fields only; the
// pages' buttons redraw where the buttons do.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages::alipay_detail {

// "导入": a picture file chosen by the user into the picture box; whether it took one.
bool importBoxPicture(screen::Workspace& workspace, const QString& box, Choosers& choosers,
                      core::Prompter& prompter);
// A random sample avatar into the picture box.
void randomAvatarInto(screen::Workspace& workspace, const QString& box);
// A random masked account into the field.
void randomAccountInto(screen::Workspace& workspace, const QString& field);
// A random person's name into the field (the preview waits for the next composition).
void randomNameInto(screen::Workspace& workspace, const QString& field);
// "智能": the full stamp of now into the field.
void smartTimeInto(screen::Workspace& workspace, const QString& field);
// "取": the payment and processing times (now) and the expected arrival (in two hours).
void arrivalTimesInto(screen::Workspace& workspace, const QString& payment, const QString& processing,
                      const QString& arrival);
// The built-in bank emblem into the picture box.
void resetToBankEmblem(screen::Workspace& workspace, const QString& box);

} // namespace kelvora::pages::alipay_detail
