// A millisecond timer whose ticks run OnTimer on the window's thread.
// Each platform declares the same names in a folder of its own.
#pragma once

#ifdef _WIN32
#include "toolkit/win32/timer.h"
#else
#include "toolkit/qt/timer.h"
#endif
