#include "toolkit/win32/application.h"

#include <windows.h>

#include <commctrl.h>
#include <uxtheme.h>

#include "toolkit/win32/graphics.h"
#include "toolkit/win32/text.h"
#include "toolkit/win32/timer.h"

namespace toolkit {

TApplication::TApplication(int& /*argc*/, char** /*argv*/) {
    // The windows paint through buffers that this keeps for the thread.
    BufferedPaintInit();
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    BufferedPaintUnInit();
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

void TApplication::Run() {
    forms_.at(0)->Show();
    while (true) {
        const std::vector<TTimer*> running = TTimer::Running();
        std::vector<HANDLE> timers;
        timers.reserve(running.size());
        for (const TTimer* timer : running) {
            timers.push_back(timer->Handle());
        }
        // Wakes for a timer that is due or for a message, whichever comes first.
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(static_cast<DWORD>(timers.size()), timers.data(), INFINITE,
                                        QS_ALLINPUT, MWMO_INPUTAVAILABLE) -
            WAIT_OBJECT_0;
        if (woken < running.size()) {
            running[woken]->Tick();
        }
        if (!DispatchPending()) {
            return;
        }
    }
}

// NOLINTNEXTLINE(readability-make-member-function-const): it runs every handler that is waiting.
void TApplication::ProcessMessages() {
    if (OnProcessMessages) {
        OnProcessMessages();
    }
    RunDueTimers();
    if (!DispatchPending()) {
        // The main window closed inside the pump; the message loop sees it next.
        PostQuitMessage(0);
    }
}

void TApplication::RunDueTimers() {
    // A copy: a tick may switch timers on or off.
    const std::vector<TTimer*> running = TTimer::Running();
    for (TTimer* timer : running) {
        if (WaitForSingleObject(timer->Handle(), 0) == WAIT_OBJECT_0) {
            timer->Tick();
        }
    }
}

bool TApplication::DispatchPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (message.message == WM_QUIT) {
            return false;
        }
        if (!TForm::PreviewMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

void ShowMessageBox(TForm* owner, const std::string& title, const std::string& text) {
    MessageBoxW(owner != nullptr ? owner->Handle() : nullptr, win32::Wide(text).c_str(),
                win32::Wide(title).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace toolkit
