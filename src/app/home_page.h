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

    // Loads the home page again (every time the shell shows it).
    void open();
    HomeBridge& bridge() { return *bridge_; }
    QWebEngineView& view() { return *view_; }
    QUrl address() const { return address_; }

private:
    QUrl address_;
    QWebEngineView* view_;
    QWebChannel* channel_;
    HomeBridge* bridge_;
};

} // namespace kelvora::app
