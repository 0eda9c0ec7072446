// Drawing the WeChat-style page's background.
#include "pages/chat/wechat/wechat_background.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "pages/chat/user_pictures.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "resources/image_loader.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace kelvora::pages::wechat {

namespace {

// The last background picture read, with what its file looked like then: scrolling redraws
// the page many times a second, and a photo takes long to decode. A changed file (time or
// size) is read again, so the page still shows what the file holds.
QImage backgroundPicture(const QString& path)
{
    struct Remembered {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        QImage picture;
    };
    static QMutex mutex;
    static Remembered last;

    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const qint64 size = info.size();
    QMutexLocker lock(&mutex);
    if (last.path != path || last.modified != modified || last.size != size || !info.exists())
        last = {path, modified, size, resources::loadImageFromFile(path)};
    return last.picture;
}

} // namespace

void drawBackground(draw::Graphics& graphics, const core::Form& form, int width, int height)
{
    const draw::RectF page = draw::makeRect(0, 0, width, height);
    if (form.checked(kChosenPicture)) {
        // A scene carries the picture itself; the program's own choice is a path.
        const QByteArray embedded = form.picture(kChosenPicture);
        const QImage picture =
            embedded.isEmpty() ? backgroundPicture(form.tag(kChosenPicture)) : userPicture(embedded);
        draw::drawImageRect(graphics, picture, page);
        return;
    }
    std::uint32_t colour = kDefaultBackground;
    if (form.checked(kChosenColour)) {
        bool ok = false;
        const uint chosen = form.tag(kChosenColour).trimmed().toUInt(&ok);
        if (ok)
            colour = chosen;
    }
    draw::fillRect(graphics, page, draw::makeArgb(colour));
}

} // namespace kelvora::pages::wechat
