// The editors' choosers as Qt's standard dialogs: the open-file dialog with the editor's
// title and filters, and the colour dialog.
#pragma once

#include "pages/choosers.h"

#include <QPointer>
#include <QWidget>

namespace kelvora::app {

class DialogChoosers final : public pages::Choosers {
public:
    explicit DialogChoosers(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    QString openFile(const resources::OpenFileRequest& request) override;
    std::optional<std::uint32_t> colour(std::uint32_t initial) override;
    QString saveFile(const resources::OpenFileRequest& request) override;

private:
    QPointer<QWidget> owner_;
};

// 0x00BBGGRR (red in the low byte, as the editors keep colours) to and from QColor.
QColor colourFromBgr(std::uint32_t bgr);
std::uint32_t bgrFromColour(const QColor& colour);

} // namespace kelvora::app
