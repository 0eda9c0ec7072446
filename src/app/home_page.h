// The home page host: a web view showing the home page written beside the program, with the
// bridge published to it.
#pragma once

#include "app/home_bridge.h"

#include <QUrl>
#include <QWidget>

class QWebChannel;
class QWebEngineView;

namespace kelvora::app {

class HomePage : public QWidget {
    Q_OBJECT

public:
    // `homeFolder`: where the carried bundle was written; empty leaves the view empty.
    HomePage(const QString& homeFolder, QWidget* parent = nullptr);

    // Loads the home page while the shell is still hidden; ready() follows once it is drawn.
    void preload();
    // Shows the home page: loaded again each time, except right after preload().
    void open();
    bool isReady() const { return ready_; }
    HomeBridge& bridge() { return *bridge_; }
    QWebEngineView& view() { return *view_; }
    QUrl address() const { return address_; }

Q_SIGNALS:
    // The preloaded page finished loading (or failed to: there is nothing more to wait for).
    void ready();

private:
    QUrl address_;
    bool ready_ = false;
    bool preloaded_ = false; // loaded and not shown yet
    QWebEngineView* view_;
    QWebChannel* channel_;
    HomeBridge* bridge_;
};

} // namespace kelvora::app
