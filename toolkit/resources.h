// Resources of the executable, looked up by name and type.
// Each platform declares the same names in a folder of its own.
#pragma once

#ifdef _WIN32
#include "toolkit/win32/resources.h"
#else
#include "toolkit/qt/resources.h"
#endif
