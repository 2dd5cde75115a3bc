// The application object: start-up, the main window, the message loop, the event pump and the
// display of exceptions that escape a handler.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form.h"

namespace toolkit {

class TApplication {
public:
    // Starts Qt; there is one application object in a process. Without a display to open, it
    // ends the program with one line on standard error and status 1.
    TApplication(int& argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Prepares fonts and the icon; call once before creating forms.
    void Initialize();

    // Creates a form owned by the application. The first one becomes the main window.
    template <class T> T& CreateForm() {
        auto form = std::make_unique<T>();
        T& ref = *form;
        forms_.push_back(std::move(form));
        if (mainForm_ == nullptr) {
            mainForm_ = &ref;
        }
        return ref;
    }

    // Shows the main window and runs the message loop until it closes.
    void Run();

    // The event pump: dispatches every pending event, then returns.
    void ProcessMessages();
    [[nodiscard]] long long ProcessMessagesCount() const { return pumpCount_; }
    // Runs at the start of every pump; lets tests deliver events from inside one.
    std::function<void()> OnProcessMessages;

    // The standard display of an exception: a message box with its text.
    void ShowException(const std::exception& e);
    // Replaces the message box, for instance by a recorder in tests.
    std::function<void(const std::string& message)> ExceptionDisplay;

    // Names the desktop entry the program is installed under: a Wayland compositor takes the
    // window's app id from it, and with it the game's name and icon. Call before Run.
    static void SetDesktopFileName(const std::string& id);

    // The title of the exception display's message box.
    void SetTitle(const std::string& title) { title_ = title; }

private:
    // Qt's application, which hands every key to the form's preview before Qt delivers it.
    std::unique_ptr<QApplication> qt_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_{nullptr};
    long long pumpCount_{0};
    bool showing_{false};
    std::string title_;
};

// The one application object, set while it exists.
extern TApplication* Application;

// Runs a handler so that no exception escapes into Qt's event loop: one that escapes is shown
// with the application's exception display, and the program carries on.
void CallGuarded(const std::function<void()>& handler);

} // namespace toolkit
