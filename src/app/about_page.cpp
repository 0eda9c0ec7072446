// The about page.
#include "app/about_page.h"

#include "net/startup_network.h"

#include <QLabel>
#include <QPainter>

namespace kelvora::app {

namespace {

QLabel* link(QWidget* parent, const QString& text, const QString& target, int y)
{
    auto* label = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped()), parent);
    label->setGeometry(335, y, 300, 25);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

} // namespace

AboutPage::AboutPage(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture)
{
    link(this, QStringLiteral("项目主页"), QStringLiteral("https://kelvora.example/"), 358);
    link(this, QStringLiteral("联系我们：") + net::contactAddress(),
         QStringLiteral("mailto:") + net::contactAddress(), 383);
}

void AboutPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF6, 0xF8, 0xFB));
    // At its own size (the page's size in the shell's own size), so the links stay on it.
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
}

} // namespace kelvora::app
