// What the shell takes from the keyboard and the mouse ahead of its widgets: the undo keys
// (Ctrl+Z; Ctrl+Y and Ctrl+Shift+Z) undo the page, not the text of the focused edit box; the
// export and copy keys (Ctrl+E, Ctrl+Shift+C) stay the shell's in an edit box, which would
// take Ctrl+E as "end of line"; and a scene file dropped anywhere on the shell opens.
#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace kelvora::app {

class PageKeeper;

class ShellInput : public QObject {
    Q_OBJECT

public:
    // Watches the application's events for those aimed at `shell`.
    ShellInput(PageKeeper& keeper, QWidget& shell);
    ~ShellInput() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inShell(QObject* watched) const;

    PageKeeper& keeper_;
    QWidget& shell_;
};

// The one local scene file (.json) the data carries, or empty.
QString droppedSceneFile(const QMimeData* data);

} // namespace kelvora::app
