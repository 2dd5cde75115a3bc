// The Windows API as the toolkit, the program and its Windows tests include it: lean, without
// the min and max macros, and without the macros that take the names the toolkit gives its own
// things.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// The common controls, the system's timer resolution and the buffered paint, included here so that
// none comes after the macros below are gone and none brings them back.
#include <commctrl.h>
#include <mmsystem.h>
#include <uxtheme.h>

// The toolkit's own: the same colours, typed, and the canvas's text call.
#undef RGB
#undef CLR_INVALID
#undef TextOut
