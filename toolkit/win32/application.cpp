#include <string>

#include "toolkit/win32/native.h"
#include "toolkit/win32/text.h"

namespace toolkit {

TApplication::TApplication(int& /*argc*/, char** /*argv*/) : native_(std::make_unique<Native>()) {
    Application = this;
}

TApplication::~TApplication() {
    // While Application is still set: a form's timers leave its list of running ones.
    forms_.clear();
    Application = nullptr;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Initialize() {
    // With the manifest's Common Controls 6, the controls take the look of the Windows they run on.
    const INITCOMMONCONTROLSEX controls{.dwSize = sizeof(INITCOMMONCONTROLSEX),
                                        .dwICC = ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    ChooseFontFace();
}

void TApplication::Loop() {
    do {
        native_->ServeTimersUntilMessage();
    } while (Native::DispatchPending());
}

void TApplication::Pump() {
    native_->RunDueTimers();
    if (!Native::DispatchPending()) {
        // The main window closed inside the pump; the message loop sees it next.
        PostQuitMessage(0);
    }
}

TTimer* TApplication::Native::Wait(DWORD milliseconds) const {
    std::vector<HANDLE> timers;
    timers.reserve(running.size());
    for (const TTimer* timer : running) {
        timers.push_back(timer->Platform().handle.get());
    }
    // Wakes for a timer that is due or for a message, whichever comes first.
    const DWORD woken =
        MsgWaitForMultipleObjectsEx(static_cast<DWORD>(timers.size()), timers.data(), milliseconds,
                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_FAILED) {
        throw Exception("the message loop cannot wait for messages and timers (Windows error " +
                        std::to_string(GetLastError()) + ")");
    }
    return woken - WAIT_OBJECT_0 < running.size() ? running[woken - WAIT_OBJECT_0] : nullptr;
}

void TApplication::Native::ServeTimersUntilMessage() const {
    // A wait finds a due timer before a message, so under a load where ticks come as fast as
    // they are handled, it stops once a message waits: input and painting are not starved.
    TTimer* due = nullptr;
    while (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0 && (due = Wait(INFINITE)) != nullptr) {
        due->Platform().Elapsed(due->Interval());
        due->Tick();
    }
}

void TApplication::Native::RunDueTimers() const {
    // A copy: a tick may switch timers on or off.
    const std::vector<TTimer*> timers = running;
    for (TTimer* timer : timers) {
        if (WaitForSingleObject(timer->Platform().handle.get(), 0) == WAIT_OBJECT_0) {
            timer->Platform().Elapsed(timer->Interval());
            timer->Tick();
        }
    }
}

bool TApplication::Native::DispatchPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (message.message == WM_QUIT) {
            return false;
        }
        if (!TForm::Native::PreviewMessage(message)) {
            TranslateMessage(&message);
            TForm::Native::Dispatch(message);
        }
    }
    return true;
}

void ShowMessageBox(TForm* owner, const std::string& title, const std::string& text) {
    MessageBoxW(owner != nullptr ? owner->Platform().Handle() : nullptr, win32::Wide(text).c_str(),
                win32::Wide(title).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace toolkit
