// The shell's file menu.
#include "app/file_menu.h"

#include "app/page_keeper.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace kelvora::app {

namespace {

// Added to the shell itself, not only to the menu, so with WindowShortcut the keys work anywhere
// in the shell's window while the menu is closed.
QAction* shortcutAction(QWidget* shell, const QString& text, const QKeySequence& keys)
{
    auto* action = new QAction(text, shell);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    shell->addAction(action);
    return action;
}

// A menu entry that shows its keys without owning them (ShellInput takes them).
QAction* keyHintAction(QMenu* menu, const QString& text, const QString& keys)
{
    // The tab puts the keys in the menu's shortcut column while the action holds no shortcut of
    // its own, so it never competes for those keys.
    return menu->addAction(text + QLatin1Char('\t') + keys);
}

} // namespace

FileMenu::FileMenu(PageKeeper& keeper, QWidget* shell) : QToolButton(shell), keeper_(keeper)
{
    // The leading underscore keeps the form binder from binding this button.
    setObjectName(QStringLiteral("_fileMenu"));
    setText(QStringLiteral("文件"));
    setToolTip(QStringLiteral("打开、保存场景文件，撤销和重做"));
    setAutoRaise(true);
    // InstantPopup opens the menu on press; the button has no action of its own.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("_fileMenuItems"));
    setMenu(menu_);

    QAction* open = shortcutAction(shell, QStringLiteral("打开..."), QKeySequence::Open);
    connect(open, &QAction::triggered, &keeper_, &PageKeeper::openSceneFromDialog);
    menu_->addAction(open);
    // Left empty here; refresh fills it each time the menu opens.
    recent_ = menu_->addMenu(QStringLiteral("最近打开"));
    menu_->addSeparator();
    save_ = shortcutAction(shell, QStringLiteral("保存"), QKeySequence::Save);
    connect(save_, &QAction::triggered, &keeper_, &PageKeeper::save);
    menu_->addAction(save_);
    saveAs_ =
        shortcutAction(shell, QStringLiteral("另存为..."), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    connect(saveAs_, &QAction::triggered, &keeper_, &PageKeeper::saveAs);
    menu_->addAction(saveAs_);
    menu_->addSeparator();
    undo_ = keyHintAction(menu_, QStringLiteral("撤销"), QStringLiteral("Ctrl+Z"));
    connect(undo_, &QAction::triggered, &keeper_, &PageKeeper::undo);
    redo_ = keyHintAction(menu_, QStringLiteral("重做"), QStringLiteral("Ctrl+Y"));
    connect(redo_, &QAction::triggered, &keeper_, &PageKeeper::redo);

    // Refreshed just before each showing, so the enabled states and the recent list match the
    // moment the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &FileMenu::refresh);
}

void FileMenu::refresh()
{
    // The checkpoint comes before canUndo and canRedo are read, so the states the menu shows
    // follow it.
    keeper_.checkpoint();
    const bool pageShown = keeper_.hasPage();
    save_->setEnabled(pageShown);
    saveAs_->setEnabled(pageShown);
    undo_->setEnabled(keeper_.canUndo());
    redo_->setEnabled(keeper_.canRedo());
    // clear() deletes the old entries, which the submenu owns, and their connections go with them.
    recent_->clear();
    for (const QString& path : keeper_.recentScenes()) {
        QAction* entry = recent_->addAction(QDir::toNativeSeparators(path));
        // path is captured by value, so each entry opens its own file.
        connect(entry, &QAction::triggered, &keeper_, [this, path] { keeper_.openScene(path); });
    }
    // An empty list leaves the submenu greyed out instead of opening it empty.
    recent_->setEnabled(!keeper_.recentScenes().isEmpty());
}

} // namespace kelvora::app
