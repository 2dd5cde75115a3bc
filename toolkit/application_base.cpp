/*
 * Catches what a handler throws and shows it: CallGuarded passes the exception to ShowException,
 * which picks the ExceptionDisplay hook, standard error or a message box.
 */
#include "toolkit/application_base.h"

#include <cstdio>
#include <stdexcept>

#include "toolkit/application.h"

namespace toolkit {

TApplication* Application = nullptr;

void TApplicationBase::ShowException(const std::exception& e) {
    if (ExceptionDisplay) {
        ExceptionDisplay(e.what());
    } else if (showing_) {
        // C's stream: iostreams would add 700 KB to a Windows program that shows no console.
        std::fputs(e.what(), stderr);
        std::fputc('\n', stderr);
    } else {
        showing_ = true;
        ShowMessageBox(MainForm(), Title, e.what());
        showing_ = false;
    }
}

void CallGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    } catch (...) {
        // What was thrown is no std::exception and has no text to read, so a fixed one is shown.
        Application->ShowException(std::runtime_error("an unknown error occurred"));
    }
}

} // namespace toolkit
