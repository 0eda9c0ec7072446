// Where the program's installed data (archives, fonts) lives.
#pragma once

#include <QString>

namespace kelvora::resources {

// The data folder: $KELVORA_DATA_DIR when set, else share/kelvora beside the folder of the
// running executable (the build leaves bin/ and share/kelvora/ side by side).
QString dataDirectory();

} // namespace kelvora::resources
