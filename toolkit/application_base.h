// What the application object is on every platform: the forms it owns, the hooks the tests use
// and the standard display of an exception. Each platform's TApplication adds its message loop.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form.h"

namespace toolkit {

class TApplicationBase {
public:
    TApplicationBase(const TApplicationBase&) = delete;
    TApplicationBase& operator=(const TApplicationBase&) = delete;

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

protected:
    TApplicationBase() = default;
    ~TApplicationBase() = default;

    // Each platform frees them while the windowing system still runs.
    std::vector<std::unique_ptr<TForm>> forms_;

private:
    bool showing_{false};
};

// The platform's modal error box over `owner`, which may be null.
void ShowMessageBox(TForm* owner, const std::string& title, const std::string& text);

class TApplication;
// The one application object, each platform's, set while it exists.
extern TApplication* Application;

// Neither Qt's event loop nor Windows' window procedures let an exception unwind through them,
// so every handler runs guarded: one that escapes is shown with the application's exception
// display, and the program carries on.
void CallGuarded(const std::function<void()>& handler);

} // namespace toolkit
