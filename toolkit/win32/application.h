// The application object over the Windows API: the message loop, the pump and the message box.
#pragma once

#include "toolkit/application_base.h"

namespace toolkit {

class TApplication final : public TApplicationBase {
public:
    // There is one application object in a process; the arguments are the program's, unused.
    TApplication(int& argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Prepares the common controls and the fonts; call once before creating forms.
    void Initialize();
    // Shows the main window and runs the message loop until it closes.
    void Run();
    // The event pump: runs the timers that are due and dispatches every pending message, then
    // returns.
    void ProcessMessages();

private:
    // Returns false once the loop is to end.
    static bool DispatchPending();
    static void RunDueTimers();
};

} // namespace toolkit
