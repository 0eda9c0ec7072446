// "复制输出高清截图": the composed screen at full resolution onto the clipboard, as a picture and
// as the exported PNG (which carries the mock-up label), with the time it took.
#pragma once

#include "core/prompter.h"
#include "screen/workspace.h"

#include <QString>

namespace kelvora::app {

// "复制图片到剪贴板成功!\r\n\r\n耗时时间[ms]:%d" with the milliseconds.
QString clipboardCopiedText(qint64 milliseconds);

// Composes the export afresh and puts it on the clipboard, then informs the user. Returns
// false (and shows nothing) when there is nothing to export yet.
bool copyScreenToClipboard(screen::Workspace& workspace, core::Prompter& prompter);

} // namespace kelvora::app
