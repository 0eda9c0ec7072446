// Network: page-archive download, update check, stored-text deciphering.
#include "net/net.h"
