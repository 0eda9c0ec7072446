// The texts the sample-data generators pick from: person names and mail domains.
#pragma once

#include <QString>

namespace kelvora::editor {

// 41 ordinary Chinese full names of two to four characters, one per line, lines separated
// by "\r\n".
const QString& sampleNameList();

// 12 lower-case domains of common free-mail providers, one per line ("\r\n").
const QString& sampleDomainList();

} // namespace kelvora::editor
