// The home page host.
#include "app/home_page.h"

#include "app/home_bundle.h"

#include <QDir>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineView>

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
}

void HomePage::open()
{
    if (address_.isValid())
        view_->load(address_);
    // The page gives its first screen the keyboard; the view needs it first.
    view_->setFocus();
}

} // namespace kelvora::app
