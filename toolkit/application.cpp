#include "toolkit/application.h"

#include <cstdio>
#include <stdexcept>

namespace toolkit {

TApplication* Application = nullptr;

void TApplication::Run() {
    TForm* main = MainForm();
    if (main == nullptr) {
        throw Exception("the application has no window to show");
    }
    main->Show();
    Loop();
}

void TApplication::ProcessMessages() {
    if (OnProcessMessages) {
        OnProcessMessages();
    }
    Pump();
}

void TApplication::ShowException(const std::exception& e) {
    if (ExceptionDisplay) {
        ExceptionDisplay(e.what());
    } else if (showing_) {
        // C's stream: iostreams would add 700 KB to a Windows program that shows no console.
        std::fputs(e.what(), stderr);
        std::fputc('\n', stderr);
    } else {
        showing_ = true;
        try {
            ShowMessageBox(MainForm(), Title, e.what());
        } catch (...) {
            // A box that failed keeps no later one away.
            showing_ = false;
            throw;
        }
        showing_ = false;
    }
}

void CallGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    } catch (...) {
        Application->ShowException(std::runtime_error("an unknown error occurred"));
    }
}

} // namespace toolkit
