// Time stamps written by the editors' time buttons.
#include "editor/time_stamps.h"
