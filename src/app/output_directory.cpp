// The output-directory window's rules.
#include "app/output_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelvora::app {

namespace {

// An empty path counts as no directory without asking QFileInfo.
bool isDirectory(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString defaultOutputDirectory()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // When the system reports no pictures location, the home path is returned instead.
    return pictures.isEmpty() ? QDir::homePath() : pictures;
}

QString storedOutputDirectory(const core::SettingsStore& settings, const QString& fallback)
{
    return settings.read(kOutputSection, kOutputKey, fallback);
}

void ensureOutputDirectory(core::SettingsStore& settings)
{
    // Any stored value, even a folder that has since vanished, is left alone, so this acts only
    // while nothing is stored.
    if (!settings.read(kOutputSection, kOutputKey).isEmpty())
        return;
    const QString directory = defaultOutputDirectory();
    // mkpath also creates missing parents and succeeds when the folder already exists. The setting
    // is written only on success, so a failed creation leaves nothing stored and the next call
    // tries again.
    if (QDir().mkpath(directory))
        settings.write(kOutputSection, kOutputKey, directory);
}

bool applyOutputDirectory(core::SettingsStore& settings, core::Prompter& prompter, const QString& path)
{
    // Existence is checked before writability, so a missing folder gets the existence message.
    // Both failures return before the settings change.
    if (!isDirectory(path)) {
        prompter.warn(QStringLiteral("重新设置输出目录失败！\r\n请检查该目录是否存在！"));
        return false;
    }
    if (!QFileInfo(path).isWritable()) {
        prompter.warn(QStringLiteral("重新设置输出目录失败！\r\n该目录无法写入，请选择另一个目录。"));
        return false;
    }
    settings.write(kOutputSection, kOutputKey, path);
    prompter.inform(QStringLiteral("重新设置输出目录成功！"));
    return true;
}

bool openOutputDirectory(core::Prompter& prompter, const QString& path,
                         const std::function<bool(const QString& directory)>& open)
{
    // Otherwise the opener's result is returned as it is, so a failed open gives false with no
    // warning.
    if (!isDirectory(path)) {
        prompter.warn(QStringLiteral("目录都不存在你让我怎么打开!?"));
        return false;
    }
    return open(path);
}

} // namespace kelvora::app
