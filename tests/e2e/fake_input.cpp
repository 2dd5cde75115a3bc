// Types keys into a KWin session through KWin's fake-input protocol, as the end-to-end test
// under KDE Plasma needs: no other way of sending keys reaches a Wayland window there. KWin
// offers the protocol only to a program whose desktop entry asks for it
// (X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input); the test writes one for this program.
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "fake-input-client-protocol.h"

namespace {

constexpr std::uint32_t Pressed = 1;
constexpr std::uint32_t Released = 0;
// The protocol's version that first has keyboard_key.
constexpr std::uint32_t KeyboardVersion = 4;

org_kde_kwin_fake_input* FakeInput = nullptr;

void Global(void* /*data*/, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t version) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
        version >= KeyboardVersion) {
        FakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, KeyboardVersion));
    }
}

void GlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener RegistryListener = {.global = Global, .global_remove = GlobalRemove};

void Pause(long milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The display, disconnected when it goes.
struct Connection {
    wl_display* display = wl_display_connect(nullptr);
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        if (display != nullptr) {
            wl_display_disconnect(display);
        }
    }
};

} // namespace

// Each argument is a Linux key code to press and release ("105"), to press ("+108") or to
// release ("-108"), or a pause in milliseconds ("@50"). Between the press and the release of a
// key, and after each key, it waits 20 ms, as a hand would.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: zuka_fake_input STEP...   (CODE, +CODE, -CODE or @MILLISECONDS)\n",
                   stderr);
        return 2;
    }
    const Connection connection;
    if (connection.display == nullptr) {
        std::fputs("zuka_fake_input: cannot connect to the Wayland display\n", stderr);
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(connection.display);
    wl_registry_add_listener(registry, &RegistryListener, nullptr);
    wl_display_roundtrip(connection.display);
    if (FakeInput == nullptr) {
        std::fputs("zuka_fake_input: the compositor offers no fake input of keys to this program\n",
                   stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(FakeInput, "zuka end-to-end test", "types the keys");
    const auto key = [](std::uint32_t code, std::uint32_t state) {
        org_kde_kwin_fake_input_keyboard_key(FakeInput, code, state);
    };
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view step = argv[i];
        if (step.starts_with('@')) {
            wl_display_roundtrip(connection.display);
            Pause(std::atol(argv[i] + 1));
            continue;
        }
        const bool press = !step.starts_with('-');
        const bool release = !step.starts_with('+');
        char* end = nullptr;
        const char* number = press && release ? argv[i] : argv[i] + 1;
        const unsigned long code = std::strtoul(number, &end, 10);
        if (end == number || *end != '\0') {
            std::fprintf(stderr, "zuka_fake_input: not a key code: %s\n", argv[i]);
            status = 2;
            break;
        }
        if (press) {
            key(code, Pressed);
            wl_display_roundtrip(connection.display);
            Pause(20);
        }
        if (release) {
            key(code, Released);
            wl_display_roundtrip(connection.display);
            Pause(20);
        }
    }
    // The protocol's destroy request came with version 5, after the version bound here: KWin 6
    // ends the connection of a client that sends it. The object goes with the connection.
    wl_proxy_destroy(reinterpret_cast<wl_proxy*>(FakeInput));
    wl_registry_destroy(registry);
    wl_display_roundtrip(connection.display);
    return status;
}
