// What the game draws with and on: font, brush, canvas, bitmap, picture and JPEG picture.
// Each platform declares the same names in a folder of its own.
#pragma once

#ifdef _WIN32
#include "toolkit/win32/graphics.h"
#else
#include "toolkit/qt/graphics.h"
#endif
