// Where the window opens on its screen, and its painting where Windows gives it no buffer.
#include <gtest/gtest.h>

#include <ostream>

#include "support/shown.h"
#include "toolkit/form.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/windows.h"

namespace zuka::test {
namespace {

struct TPlaceCase {
    const char* Name;
    // The design position and client size, in layout pixels, from the work area's top-left;
    // a size of 0 stands for the work area's own, and -1 for a little more than it.
    int Left;
    int Top;
    int Width;
    int Height;
    // Whether the window keeps the design position.
    bool Kept;
};

void PrintTo(const TPlaceCase& place, std::ostream* out) {
    *out << place.Name;
}

const TPlaceCase PlaceCases[] = {
    {.Name = "FitsWhereItIs", .Left = 40, .Top = 30, .Width = 200, .Height = 150, .Kept = true},
    {.Name = "PastTheBottomRight",
     .Left = 5000,
     .Top = 4000,
     .Width = 200,
     .Height = 150,
     .Kept = false},
    {.Name = "LargerThanTheWorkArea",
     .Left = 40,
     .Top = 30,
     .Width = -1,
     .Height = -1,
     .Kept = false},
};

class WindowPlace : public ::testing::TestWithParam<TPlaceCase> {};

// Catches a window that opens partly off its screen or under the taskbar, as the design position
// scaled by the screen's resolution would put it on a small screen.
TEST_P(WindowPlace, IsInsideTheWorkAreaOfItsScreen) {
    RECT work{};
    ASSERT_NE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0), FALSE);
    const TPlaceCase& place = GetParam();
    const auto size = [](int wanted, LONG area) {
        return wanted < 0 ? static_cast<int>(area) + 100 : wanted;
    };
    toolkit::TForm form;
    form.SetPosition(work.left + place.Left, work.top + place.Top);
    form.SetClientSize(size(place.Width, work.right - work.left),
                       size(place.Height, work.bottom - work.top));
    RECT designed{};
    GetWindowRect(form.Platform().Handle(), &designed);
    form.Show();
    RECT shown{};
    GetWindowRect(form.Platform().Handle(), &shown);
    if (place.Kept) {
        EXPECT_EQ(shown.left, designed.left);
        EXPECT_EQ(shown.top, designed.top);
    } else if (designed.right - designed.left > work.right - work.left) {
        EXPECT_EQ(shown.left, work.left);
        EXPECT_EQ(shown.top, work.top);
    } else {
        EXPECT_GE(shown.left, work.left);
        EXPECT_GE(shown.top, work.top);
        EXPECT_LE(shown.right, work.right);
        EXPECT_LE(shown.bottom, work.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowPlace, ::testing::ValuesIn(PlaceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

int BuffersRefused = 0;

HPAINTBUFFER WINAPI RefuseBuffer(HDC /*target*/, const RECT* /*area*/, BP_BUFFERFORMAT /*format*/,
                                 BP_PAINTPARAMS* /*parameters*/, HDC* buffer) {
    ++BuffersRefused;
    *buffer = nullptr;
    return nullptr;
}

// Catches a window that paints nothing when BeginBufferedPaint gives no buffer, as Windows says
// it may, over an area that the paint then marks as painted: it would keep what it showed before.
TEST(WindowPaint, GoesStraightOntoTheWindowWhereNoBufferIsGiven) {
    toolkit::TForm form;
    form.SetClientSize(120, 80);
    form.SetColor(toolkit::clRed);
    ASSERT_TRUE(ShowActive(form));
    ASSERT_EQ(Grab(form).At(5, 5), toolkit::clRed);

    const auto kept = toolkit::BeginBuffered;
    toolkit::BeginBuffered = RefuseBuffer;
    BuffersRefused = 0;
    // Red in the low byte; cppcheck's model of the Windows API takes the toolkit's colour maker
    // for Windows' macro.
    constexpr toolkit::TColor Green = 0x008000;
    form.SetColor(Green);
    const TShot shown = Grab(form);
    toolkit::BeginBuffered = kept;
    EXPECT_GT(BuffersRefused, 0) << "the window was not painted at all";
    EXPECT_EQ(shown.At(5, 5), Green);
    EXPECT_EQ(shown.At(119, 79), Green);
}

} // namespace
} // namespace zuka::test
