// Copying the composed screen to the clipboard.
#include "app/clipboard_copy.h"

#include "output/export_image.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace kelvora::app {

QString clipboardCopiedText(qint64 milliseconds)
{
    return QStringLiteral("复制图片到剪贴板成功!\r\n\r\n耗时时间[ms]:%1").arg(milliseconds);
}

bool copyScreenToClipboard(screen::Workspace& workspace, core::Prompter& prompter)
{
    QElapsedTimer elapsed;
    elapsed.start();
    const QByteArray png = output::renderExport(workspace);
    const QImage picture = QImage::fromData(png, "PNG");
    if (picture.isNull())
        return false;
    auto mime = std::make_unique<QMimeData>();
    mime->setImageData(picture);
    // The exported bytes themselves, so a pasted PNG keeps the mock-up label.
    mime->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(mime.release()); // the clipboard owns it
    prompter.inform(clipboardCopiedText(elapsed.elapsed()));
    return true;
}

} // namespace kelvora::app
