// The program's run from start-up until its window closes, apart from main so that tests reach it.
#pragma once

namespace toolkit {
class TApplication;
}

namespace zuka {

// Initialises the application, creates the main window Form1 and runs the message loop until it
// closes. An exception raised on the way, at start-up too, is shown with the application's
// exception display, and the run ends there. Returns the program's exit status, 0.
int RunProgram(toolkit::TApplication& application);

} // namespace zuka
