// The output-directory window "window4" (the shell's settings page): the directory field
// "编辑框1", ".." (a folder browser), "默认运行环境根目录", "应用" and "打开保存的目录".
#pragma once

#include "app/form_binder.h"
#include "core/form.h"
#include "core/prompter.h"
#include "core/settings_store.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class OutputDirWindow;
}

namespace kelvora::app {

class OutputDirWindow : public QWidget {
    Q_OBJECT

public:
    using FolderOpener = std::function<bool(const QString& directory)>;
    using FolderChooser = std::function<QString(QWidget* parent, const QString& title)>;

    OutputDirWindow(core::SettingsStore& settings, core::Prompter& prompter, QWidget* parent = nullptr);
    ~OutputDirWindow() override;

    // When the shell shows the page: the field shows the stored directory, or the program's.
    void fill();
    core::Form& form() { return form_; }
    // The desktop actions, replaceable by tests.
    void setFolderOpener(FolderOpener opener) { openFolder_ = std::move(opener); }
    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }

private:
    QString field() const;

    core::SettingsStore& settings_;
    core::Prompter& prompter_;
    core::Form form_;
    std::unique_ptr<Ui::OutputDirWindow> ui_;
    FormBinder binder_;
    FolderOpener openFolder_;
    FolderChooser chooseFolder_;
};

} // namespace kelvora::app
