// The X server's own floor: an X client with no toolkit that sends one kind of request every
// 8 ms, so that the server's share of a core for a wake-up, a put and a window move can be set
// beside the game's.
//
// Usage: floor_xcb wake|put|put-copy|move
//   wake      a NoOperation request: the server wakes, reads and does nothing
//   put       the pixels of a pair's repaint (70 x 31) put straight onto the window
//   put-copy  the same pixels put into a pixmap and copied onto the window through a clip, as
//             Qt's xcb backing store sends a repaint without shared memory
//   move      a 35 x 30 child window moved down by a pixel, the server moving its pixels
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr long TickNanoseconds = 8'000'000;
constexpr std::uint16_t PutWidth = 70;
constexpr std::uint16_t PutHeight = 31;
constexpr std::uint16_t WindowWidth = 378;
constexpr std::uint16_t WindowHeight = 455;
constexpr std::uint16_t SpriteWidth = 35;
constexpr std::uint16_t SpriteHeight = 30;
constexpr int MoveRange = 330;

enum class Mode { Wake, Put, PutCopy, Move };

using XcbEvent = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

bool ParseMode(std::string_view name, Mode& mode) {
    if (name == "wake") {
        mode = Mode::Wake;
    } else if (name == "put") {
        mode = Mode::Put;
    } else if (name == "put-copy") {
        mode = Mode::PutCopy;
    } else if (name == "move") {
        mode = Mode::Move;
    } else {
        return false;
    }
    return true;
}

void NextTick(timespec& at) {
    at.tv_nsec += TickNanoseconds;
    if (at.tv_nsec >= 1'000'000'000) {
        at.tv_nsec -= 1'000'000'000;
        ++at.tv_sec;
    }
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    Mode mode{};
    if (argc != 2 || !ParseMode(argv[1], mode)) {
        std::fputs("usage: floor_xcb wake|put|put-copy|move\n", stderr);
        return 2;
    }
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c) != 0) {
        std::fputs("floor_xcb: cannot connect to the X display\n", stderr);
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;

    const xcb_window_t topLevel = xcb_generate_id(c);
    const std::uint32_t white[] = {screen->white_pixel};
    xcb_create_window(c, screen->root_depth, topLevel, screen->root, 0, 0, WindowWidth,
                      WindowHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL, white);
    xcb_map_window(c, topLevel);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, topLevel, WindowWidth, WindowHeight);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, topLevel, 0, nullptr);
    const xcb_window_t child = xcb_generate_id(c);
    const std::uint32_t black[] = {screen->black_pixel};
    xcb_create_window(c, screen->root_depth, child, topLevel, 0, 0, SpriteWidth, SpriteHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, black);
    xcb_map_window(c, child);
    xcb_flush(c);

    // 32 bits a pixel, as the server keeps a 24-bit depth.
    const std::vector<std::uint8_t> pixels(std::size_t{PutWidth} * PutHeight * 4, 0x80);
    const auto bytes = static_cast<std::uint32_t>(pixels.size());
    const xcb_rectangle_t clip{0, 0, PutWidth, PutHeight};
    timespec at{};
    clock_gettime(CLOCK_MONOTONIC, &at);
    for (int y = 0;; y = (y + 1) % MoveRange) {
        NextTick(at);
        switch (mode) {
        case Mode::Wake:
            xcb_no_operation(c);
            break;
        case Mode::Put:
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, topLevel, gc, PutWidth, PutHeight, 0, 0, 0,
                          screen->root_depth, bytes, pixels.data());
            break;
        case Mode::PutCopy:
            xcb_set_clip_rectangles(c, XCB_CLIP_ORDERING_YX_BANDED, gc, 0, 0, 1, &clip);
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, PutWidth, PutHeight, 0, 0, 0,
                          screen->root_depth, bytes, pixels.data());
            xcb_copy_area(c, pixmap, topLevel, gc, 0, 0, 0, 0, PutWidth, PutHeight);
            break;
        case Mode::Move: {
            const std::uint32_t position[] = {0, static_cast<std::uint32_t>(y)};
            xcb_configure_window(c, child, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
            break;
        }
        }
        xcb_flush(c);
        // Exposures and errors are read and dropped, so that nothing queues up.
        while (const XcbEvent event{xcb_poll_for_event(c), &std::free}) {
        }
        if (xcb_connection_has_error(c) != 0) {
            return 1;
        }
    }
}
