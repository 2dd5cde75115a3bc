// The application object: the forms, the message loop, the event pump and the exception display.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/win32/form.h"

namespace toolkit {

class TApplication {
public:
    // There is one application object in a process; the arguments are the program's, unused.
    TApplication(int& argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Prepares the common controls and the fonts; call once before creating forms.
    void Initialize();
    // Creates a form owned by the application. The first one is the main window.
    template <class T> T& CreateForm() {
        forms_.push_back(std::make_unique<T>());
        return dynamic_cast<T&>(*forms_.back());
    }
    [[nodiscard]] TForm* MainForm() const {
        return forms_.empty() ? nullptr : forms_.front().get();
    }
    // Shows the main window and runs the message loop until it closes.
    void Run();

    // The event pump: runs the timers that are due and dispatches every pending message, then
    // returns.
    void ProcessMessages();
    // Runs at the start of every pump, where tests deliver events from inside one.
    std::function<void()> OnProcessMessages;

    // The standard display of an exception: a message box with its text, titled Title.
    void ShowException(const std::exception& e);
    // Takes the place of the message box, which would block a test.
    std::function<void(const std::string& message)> ExceptionDisplay;
    std::string Title;

private:
    // Returns false once the loop is to end.
    static bool DispatchPending();
    static void RunDueTimers();

    std::vector<std::unique_ptr<TForm>> forms_;
    bool showing_{false};
};

// The one application object, set while it exists.
extern TApplication* Application;

// An exception must not unwind through Windows' window procedures, so every handler runs
// guarded: one that escapes is shown with the application's exception display, and the program
// carries on.
void CallGuarded(const std::function<void()>& handler);

} // namespace toolkit
