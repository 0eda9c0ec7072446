// Standard dialogs behind the editors' choosers.
#include "app/gui_choosers.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

namespace kelvora::app {

QString DialogChoosers::openFile(const resources::OpenFileRequest& request)
{
    // With no owner, or one already destroyed (the QPointer then reads null), the dialog is
    // parented to the active window, so it opens over whatever window the user is in.
    QWidget* parent = owner_ ? owner_.data() : QApplication::activeWindow();
    // Qt takes the filters as one text separated by ";;"; a cancelled dialog returns an empty
    // path.
    return QFileDialog::getOpenFileName(parent, request.title, request.directory,
                                        request.nameFilters.join(QStringLiteral(";;")));
}

QString DialogChoosers::saveFile(const resources::OpenFileRequest& request)
{
    QWidget* parent = owner_ ? owner_.data() : QApplication::activeWindow();
    return QFileDialog::getSaveFileName(parent, request.title, request.directory,
                                        request.nameFilters.join(QStringLiteral(";;")));
}

std::optional<std::uint32_t> DialogChoosers::colour(std::uint32_t initial)
{
    QWidget* parent = owner_ ? owner_.data() : QApplication::activeWindow();
    const QColor chosen = QColorDialog::getColor(colourFromBgr(initial), parent);
    // A cancelled colour dialog returns an invalid QColor, which becomes nothing rather than
    // black.
    if (!chosen.isValid())
        return std::nullopt;
    return bgrFromColour(chosen);
}

QColor colourFromBgr(std::uint32_t bgr)
{
    // Red sits in the low byte, so 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; the top
    // byte is ignored.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t bgrFromColour(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

} // namespace kelvora::app
