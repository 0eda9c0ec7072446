// Time stamps written by the editors' time buttons.
#pragma once
