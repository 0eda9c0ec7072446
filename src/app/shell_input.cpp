// Undo keys and dropped scene files.
#include "app/shell_input.h"

#include "app/page_keeper.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace kelvora::app {

// The filter is installed on the application, so it sees the events of every object; inShell
// narrows them to the shell's window. Parenting to the shell deletes this object with it.
// Accepting drops on the shell lets drag events reach its widgets.
ShellInput::ShellInput(PageKeeper& keeper, QWidget& shell) : QObject(&shell), keeper_(keeper), shell_(shell)
{
    shell_.setAcceptDrops(true);
    qApp->installEventFilter(this);
}

ShellInput::~ShellInput()
{
    qApp->removeEventFilter(this);
}

bool ShellInput::inShell(QObject* watched) const
{
    // True for a widget whose top-level window is the shell; non-widget objects never count.
    return watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &shell_;
}

bool ShellInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!inShell(watched))
            break;
        // Returning true consumes the key, so the focused edit box never undoes its own text.
        if (key->matches(QKeySequence::Undo)) {
            keeper_.undo();
            return true;
        }
        // Ctrl+Y is checked on its own, besides the platform's redo sequence, so both redo keys
        // act on every platform.
        if (key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            keeper_.redo();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // Left unaccepted, the key goes to the shell's shortcut instead of the focused widget.
        const QKeyCombination combination = static_cast<QKeyEvent*>(event)->keyCombination();
        // Returning true here makes the key a shortcut override for the shell. Every other
        // combination falls through unchanged.
        if (inShell(watched) &&
            (combination == QKeyCombination(Qt::ControlModifier, Qt::Key_E) ||
             combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_C)))
            return true;
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // A drag is accepted only when it carries one local .json file. Any other drag falls
        // through to the widgets under the pointer.
        if (!inShell(watched) || droppedSceneFile(drag->mimeData()).isEmpty())
            break;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = inShell(watched) ? droppedSceneFile(drop->mimeData()) : QString();
        if (path.isEmpty())
            break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Opened once the drop is over: the message boxes an open may show must not run
        // inside the drag-and-drop's own event handling.
        QTimer::singleShot(0, &keeper_, [keeper = &keeper_, path] { keeper->openScene(path); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString droppedSceneFile(const QMimeData* data)
{
    // Empty unless there is exactly one URL and it is a local file.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    // The suffix check ignores case: "a.JSON" passes, "a.json.bak" does not.
    return QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0 ? path
                                                                                              : QString();
}

} // namespace kelvora::app
