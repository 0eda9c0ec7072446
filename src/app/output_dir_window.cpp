// The output-directory window.
#include "app/output_dir_window.h"

#include "app/output_directory.h"
#include "ui_output_dir_window.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace kelvora::app {

namespace {

// The directory field's name in form_: every handler below, fill() and field() read or write the
// field through this one name.
const QString kField = QStringLiteral("编辑框1");

} // namespace

// The default openFolder_ and chooseFolder_ use the desktop. The handlers call these members at
// click time, so a replacement set later through setFolderOpener or setFolderChooser is the one
// used.
OutputDirWindow::OutputDirWindow(core::SettingsStore& settings, core::Prompter& prompter, QWidget* parent)
    : QWidget(parent), settings_(settings), prompter_(prompter), ui_(std::make_unique<Ui::OutputDirWindow>()),
      binder_(form_), openFolder_([](const QString& directory) {
          return QDesktopServices::openUrl(QUrl::fromLocalFile(directory));
      }),
      chooseFolder_([](QWidget* owner, const QString& title) {
          return QFileDialog::getExistingDirectory(owner, title);
      })
{
    // setupUi creates the window's child widgets before binder_ is bound to the window.
    ui_->setupUi(this);
    binder_.bind(this);
    binder_.onClicked(QStringLiteral("按钮2"), this, [this] {
        const QString chosen = chooseFolder_(this, QStringLiteral("请选择您需要输出路径"));
        // A cancelled dialog gives an empty string, and a chosen path that is not a directory is
        // also ignored, so the field keeps its old text.
        if (!chosen.isEmpty() && QFileInfo(chosen).isDir())
            form_.setText(kField, chosen);
    });
    // "默认运行环境根目录": the default folder (the user's pictures), not the program's own.
    binder_.onClicked(QStringLiteral("按钮1"), this,
                      [this] { form_.setText(kField, defaultOutputDirectory()); });
    // The field's current text is passed, not the stored value, so a typed path is checked and
    // stored here.
    binder_.onClicked(QStringLiteral("按钮3"), this,
                      [this] { applyOutputDirectory(settings_, prompter_, field()); });
    // Opening also uses the field, so a path not yet applied is what gets opened.
    binder_.onClicked(QStringLiteral("按钮9"), this,
                      [this] { openOutputDirectory(prompter_, field(), openFolder_); });
}

OutputDirWindow::~OutputDirWindow() = default;

void OutputDirWindow::fill()
{
    // Whatever the field held is replaced. With nothing stored it shows defaultOutputDirectory().
    form_.setText(kField, storedOutputDirectory(settings_, defaultOutputDirectory()));
}

QString OutputDirWindow::field() const
{
    return form_.text(kField);
}

} // namespace kelvora::app
