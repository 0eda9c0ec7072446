// A test hook for the end-to-end tests, which drive the real program with X input: with the
// environment variable KELVORA_WIDGET_MAP set to a file path, the program rewrites that file
// every 250 ms with the screen rectangle of every visible widget a test may click or type
// into. One line per entry, fields separated by tabs: key, x, y, width, height. Keys:
//   <objectName>            a named widget ("按钮6", "编辑框2", "displaybox")
//   text:<caption>          an unnamed visible button, by its text
//   box:<role>              a message box's button by its role: Ok, Yes, No, Cancel
//   tab:<tabWidget>:<n>     tab n of a named tab control ("tab:选择夹2:1")
//   window:<title>          a visible top-level window
//   focus:<objectName>      the widget that has the keyboard focus
// Without the variable nothing is written.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace kelvora::app {

class WidgetMap : public QObject {
    Q_OBJECT

public:
    // Starts writing when the variable is set; otherwise does nothing.
    explicit WidgetMap(QObject* parent = nullptr);

    // The map of the application's visible windows now.
    static QString describe();

private:
    void write();

    QString path_;
    QTimer timer_;
};

} // namespace kelvora::app
