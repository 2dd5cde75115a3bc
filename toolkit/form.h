// A top-level window that owns its controls and may preview every key.
// Each platform declares the same names in a folder of its own.
#pragma once

#ifdef _WIN32
#include "toolkit/win32/form.h"
#else
#include "toolkit/qt/form.h"
#endif
