// A measure's floor, not part of the game: the least a Windows program does that shows a still
// picture and waits on the same 8 ms high-resolution waitable timer as the game, doing nothing on
// its ticks. bench/wine_cpu.sh sets the game's CPU time under Wine beside it.
#include "toolkit/win32/windows.h"

namespace {

LRESULT CALLBACK StillProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window, &paint);
        // A still picture: four bands of colour.
        for (int band = 0; band < 4; ++band) {
            const RECT area{0, band * 100, 378, (band + 1) * 100};
            const COLORREF colour = 0x203040UL * static_cast<COLORREF>(band + 1);
            const HBRUSH brush = CreateSolidBrush(colour);
            FillRect(dc, &area, brush);
            DeleteObject(brush);
        }
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

} // namespace

// The names of Windows' own declaration of it.
int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, LPWSTR /*lpCmdLine*/,
                    int nShowCmd) {
    const HINSTANCE instance = hInstance;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = StillProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"ZukaStill";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"still", WS_OVERLAPPEDWINDOW,
                                        100, 100, 400, 460, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, nShowCmd);
    // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, as the game's timer.
    const HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, 0x2, TIMER_ALL_ACCESS);
    LARGE_INTEGER due{};
    due.QuadPart = -80'000;
    SetWaitableTimer(timer, &due, 8, nullptr, nullptr, FALSE);
    while (true) {
        MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            if (message.message == WM_QUIT) {
                CloseHandle(timer);
                return 0;
            }
            DispatchMessageW(&message);
        }
    }
}
