// Waits for something the window system delivers, such as a timer's real ticks, by running the
// application's pump until it has come or a limit has passed.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "toolkit/application.h"

namespace zuka::test {

// Pumps the window system's events until `done` holds, for at most `limit`; returns whether it
// came to hold.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        toolkit::Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace zuka::test
