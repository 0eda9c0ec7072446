// Writing the export into the output directory as the next free "n.png", never over an
// existing file, with the messages the user sees.
#pragma once

#include "core/prompter.h"
#include "screen/workspace.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvora::output {

// Where config.ini keeps the output directory.
inline const QString kOutputSection = QStringLiteral("general");
inline const QString kOutputKey = QStringLiteral("outfile");

// Writes `bytes` to <directory>/n.png for the smallest n ≥ 1 whose name is free, creating
// missing directory levels. The file appears whole under its name and never replaces
// anything: a file, link or pipe that has the name, even one that appears while the file is
// written, is left alone and the next number is taken. Returns the path written, or nothing
// when the directory cannot be made or the file not written.
std::optional<QString> writeNumberedPng(const QString& directory, const QByteArray& bytes);

struct ExportResult {
    enum class Kind {
        Written,      // `path` holds the file; "输出成功！" was shown
        ShowSettings, // no usable output directory and the user wants to choose one
        Cancelled,    // no usable output directory and the user declined
        Failed,       // "输出失败！" was shown
    };
    Kind kind = Kind::Failed;
    QString path;
};

// The "输出高清截图到目录" button: exports the composed screen into the directory stored as
// "general" / "outfile". A missing directory asks whether to choose another one.
ExportResult exportToDirectory(screen::Workspace& workspace, core::Prompter& prompter);

} // namespace kelvora::output
