// The shell's "文件" button in its top band: a menu with 打开 (Ctrl+O), 最近打开, 保存
// (Ctrl+S), 另存为 (Ctrl+Shift+S), 撤销 (Ctrl+Z) and 重做 (Ctrl+Y, Ctrl+Shift+Z). The file
// shortcuts work anywhere in the shell; the undo keys are taken by ShellInput, ahead of the
// edit boxes' own undo.
#pragma once

#include <QToolButton>

class QMenu;

namespace kelvora::app {

class PageKeeper;

class FileMenu : public QToolButton {
    Q_OBJECT

public:
    // Adds the file shortcuts to `shell`.
    FileMenu(PageKeeper& keeper, QWidget* shell);

    QMenu& menu() const { return *menu_; }

private:
    void refresh();

    PageKeeper& keeper_;
    QMenu* menu_ = nullptr;
    QMenu* recent_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

} // namespace kelvora::app
