// Compiles the network library's public headers together once, so that they stay self-contained.
#include "net/net.h"
