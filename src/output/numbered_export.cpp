// Numbered export files and the export button's messages.
#include "output/numbered_export.h"

#include "core/atomic_file.h"
#include "output/export_image.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace kelvora::output {

// Numbers count up from 1, so the first free name wins even below a taken one: with 1.png and
// 3.png present, the file becomes 2.png.
std::optional<QString> writeNumberedPng(const QString& directory, const QByteArray& bytes)
{
    // Empty bytes mean renderExport had nothing to export or its encoding failed. When mkpath
    // cannot create a missing directory level, no name is tried at all.
    if (directory.isEmpty() || bytes.isEmpty() || !QDir().mkpath(directory))
        return std::nullopt;
    const QDir dir(directory);
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(n));
        // Whatever has the name (a file, a link, a pipe) is left alone: the next number is taken.
        switch (core::writeNewFile(path, bytes)) {
        case core::NewFileOutcome::Written:
            return QDir::toNativeSeparators(path);
        case core::NewFileOutcome::Exists:
            continue;
        // Any write failure other than an existing name stops the search at once instead of trying
        // higher numbers.
        case core::NewFileOutcome::Failed:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

ExportResult exportToDirectory(screen::Workspace& workspace, core::Prompter& prompter)
{
    const QString directory = workspace.settings.read(kOutputSection, kOutputKey);
    // An output directory that no longer exists is treated like an unset one. The user is asked,
    // and ShowSettings tells the caller they want to choose another.
    if (directory.isEmpty() || !QFileInfo::exists(directory)) {
        const bool choose = prompter.ask(QStringLiteral("选择输出的目录错误，是否重新选择？"));
        return {choose ? ExportResult::Kind::ShowSettings : ExportResult::Kind::Cancelled, {}};
    }
    const std::optional<QString> path = writeNumberedPng(directory, renderExport(workspace));
    if (!path) {
        prompter.error(QStringLiteral("输出失败！\r\n请检查目录是否合法!"));
        return {ExportResult::Kind::Failed, {}};
    }
    // The message shows the same native-separator path that is returned.
    prompter.inform(QStringLiteral("输出成功！\r\n") + *path);
    return {ExportResult::Kind::Written, *path};
}

} // namespace kelvora::output
