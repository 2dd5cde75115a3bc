// The controls a window is made of: button, edit box, label and picture control.
// Each platform declares the same names in a folder of its own.
#pragma once

#ifdef _WIN32
#include "toolkit/win32/controls.h"
#else
#include "toolkit/qt/controls.h"
#endif
