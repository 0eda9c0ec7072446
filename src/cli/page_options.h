// What the page commands (render, scene, export, bench) share: their options, a prompter for
// the terminal, and preparing a workspace with a page set up or a scene loaded.
#pragma once

#include "cli/commands.h"
#include "core/prompter.h"
#include "screen/workspace.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

namespace kelvora::cli {

// Prints messages to stderr as one line each and answers every question "no".
class TerminalPrompter final : public core::Prompter {
public:
    TerminalPrompter(QTextStream& err, QString command) : err_(err), command_(std::move(command)) {}
    void show(const QString& text, core::PromptIcon icon, const QString& caption) override;
    bool ask(const QString& text, const QString& caption, core::PromptIcon icon) override;

private:
    QTextStream& err_;
    QString command_;
};

// Options of the form "--name VALUE" (and "-o VALUE"); each at most once, nothing else.
struct Options {
    QHash<QString, QString> values;
    bool has(const QString& name) const { return values.contains(name); }
    QString value(const QString& name) const { return values.value(name); }
};
// Fills `options` from `args`, taking only the names in `allowed`. False, with a one-line
// reason in `error`, for an unknown or repeated option or one without its value.
bool parseOptions(const QStringList& args, const QStringList& allowed, Options& options, QString& error);

// Where the page comes from and how it is set up.
struct PageRequest {
    int page = 0;  // chosen as the page menu does, when no scene is given
    QString scene; // a scene file
    std::optional<int> device;
    std::optional<std::uint64_t> seed;
    std::optional<QDateTime> now;
    std::optional<int> scroll;
    QString config; // a config.ini to read; none: an in-memory store
};

// The page options --page, --scene, --device, --seed, --now, --scroll, --config as a
// request. Nothing (with a one-line `error`) for a value out of range or a bad combination;
// the message of a bad page number names the pages that can be chosen.
std::optional<PageRequest> readPageRequest(const Options& options, QString& error);

// The setup of a workspace for the request: the installed data, every page, the fixed time
// and seed when given (a random seed when not).
screen::WorkspaceSetup workspaceSetup(const PageRequest& request);

// Sets the requested page up in a fresh `workspace` (as choosing it from the page menu does)
// or loads the scene, and applies the scroll position. False, with a one-line reason, when
// the scene file cannot be read.
bool setUpPage(screen::Workspace& workspace, const PageRequest& request, core::Prompter& prompter,
               QString& error);

// A workspace with the requested page set up (as choosing it from the page menu does) or the
// scene loaded, and the scroll position applied. Null, with a one-line reason, when the
// program's data or the scene file cannot be read.
std::unique_ptr<screen::Workspace> preparePage(const PageRequest& request, core::Prompter& prompter,
                                               QString& error);

} // namespace kelvora::cli
