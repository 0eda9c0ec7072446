// The home page host.
#include "app/home_page.h"

#include "app/home_bundle.h"

#include <QColor>
#include <QDir>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <utility>

namespace kelvora::app {

HomePage::HomePage(const QString& homeFolder, QWidget* parent)
    : QWidget(parent), view_(new QWebEngineView(this)), channel_(new QWebChannel(this)),
      bridge_(new HomeBridge(this))
{
    setObjectName(QStringLiteral("_homePage"));
    if (!homeFolder.isEmpty())
        address_ = QUrl::fromLocalFile(QDir(homeFolder).filePath(kHomePageFile));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    channel_->registerObject(QStringLiteral("kelvora"), bridge_);
    view_->page()->setWebChannel(channel_);
    // The page's own background: a view not yet drawn shows this, never white.
    view_->page()->setBackgroundColor(QColor(0xF6, 0xF8, 0xFB));
    connect(view_, &QWebEngineView::loadFinished, this, [this] {
        if (!ready_) {
            ready_ = true;
            Q_EMIT ready();
        }
    });
}

void HomePage::preload()
{
    if (!address_.isValid()) {
        ready_ = true;
        Q_EMIT ready();
        return;
    }
    preloaded_ = true;
    view_->load(address_);
}

void HomePage::open()
{
    if (address_.isValid() && !std::exchange(preloaded_, false))
        view_->load(address_);
    // The page gives its first screen the keyboard; the view needs it first.
    view_->setFocus();
}

} // namespace kelvora::app
