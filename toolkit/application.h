// The application object: the forms, the message loop, the event pump and the exception display.
// Each platform declares the same names in a folder of its own.
#pragma once

#ifdef _WIN32
#include "toolkit/win32/application.h"
#else
#include "toolkit/qt/application.h"
#endif
