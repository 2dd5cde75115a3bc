// The application object: the forms it owns, the message loop, the event pump, the hooks the
// tests use and the standard display of an exception.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form.h"

namespace toolkit {

class TApplication {
public:
    // Starts the platform's windowing; there is one application object in a process.
    TApplication(int& argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Prepares the fonts and the icon; call once before creating forms.
    void Initialize();
    // Shows the main window and runs the message loop until it closes.
    void Run();
    // The event pump: runs the hook, then dispatches every pending event and returns.
    void ProcessMessages();

    // Creates a form owned by the application. The first one is the main window.
    template <class T> T& CreateForm() {
        forms_.push_back(std::make_unique<T>());
        return dynamic_cast<T&>(*forms_.back());
    }
    [[nodiscard]] TForm* MainForm() const {
        return forms_.empty() ? nullptr : forms_.front().get();
    }

    // Runs at the start of every pump, where tests deliver events from inside one.
    std::function<void()> OnProcessMessages;

    // The standard display of an exception: a message box with its text, titled Title. One that
    // comes while a box is open (a timer tick failing again, say) goes to standard error, so that
    // boxes do not stack up.
    void ShowException(const std::exception& e);
    // Takes the place of the message box, which would block a test.
    std::function<void(const std::string& message)> ExceptionDisplay;
    std::string Title;

    // The platform's part of the application.
    struct Native;
    [[nodiscard]] Native& Platform() const { return *native_; }

private:
    // Each platform's: the loop until the main window closes, and one pass over what is pending.
    void Loop();
    void Pump();

    // Declared first, so freed last: the forms go while the windowing system still runs.
    std::unique_ptr<Native> native_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool showing_{false};
};

// The platform's modal error box over `owner`, which may be null.
void ShowMessageBox(TForm* owner, const std::string& title, const std::string& text);

// The one application object, set while it exists.
extern TApplication* Application;

// Neither Qt's event loop nor Windows' window procedures let an exception unwind through them,
// so every handler runs guarded: one that escapes is shown with the application's exception
// display, and the program carries on.
void CallGuarded(const std::function<void()>& handler);

} // namespace toolkit
