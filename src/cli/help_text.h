// kelvora-cli's help: the text carried in the program (kelvora-cli.help, from which the build
// also makes the manual page and the bash completion) and the parts of it a command shows.
#pragma once

#include <QString>

namespace kelvora::cli {

// The whole help text, as `kelvora-cli --help` prints it.
QString helpText();

// The forms of `command` (its items under COMMANDS, each prefixed with the program's name) and
// the items under OPTIONS of the options those forms name, laid out as the help text is.
// Empty when `help` has no form of that command.
QString commandHelp(const QString& help, const QString& command);

// "usage:" and every command form, without descriptions: what a usage error shows.
QString usageText(const QString& help);

} // namespace kelvora::cli
