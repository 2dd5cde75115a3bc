// The application object: exceptions escaping handlers are shown and the program goes on, and the
// event pump.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/shown.h"
#include "support/shown_exceptions.h"
#include "support/standard_error.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace zuka::test {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { ShownExceptions().clear(); }
    void TearDown() override { toolkit::Application->OnProcessMessages = nullptr; }
};

struct TThrower {
    const char* Name;
    std::function<void()> Throw;
    // Empty when any readable message will do.
    std::string Message;
};

void PrintTo(const TThrower& c, std::ostream* os) {
    *os << c.Name;
}

const TThrower Throwers[] = {
    {.Name = "StdException",
     .Throw = [] { throw std::runtime_error("the handler broke"); },
     .Message = "the handler broke"},
    {.Name = "ToolkitException",
     .Throw = [] { throw toolkit::Exception("picture X is bad"); },
     .Message = "picture X is bad"},
    {.Name = "NotAnException", .Throw = [] { throw 42; }, .Message = ""},
};

class ThrowingHandler : public ApplicationTest, public ::testing::WithParamInterface<TThrower> {};

// Catches an exception crossing the event loop from a click, or the button going dead after one.
TEST_P(ThrowingHandler, ClickIsShownAndTheNextClickStillWorks) {
    toolkit::TForm form;
    form.SetClientSize(120, 60);
    auto* button = new toolkit::TButton(form);
    button->SetBounds(10, 10, 75, 25);
    int clicks = 0;
    button->OnClick = [&clicks](toolkit::TObject*) {
        if (++clicks == 1) {
            GetParam().Throw();
        }
    };
    form.Show();
    Click(*button);
    Click(*button);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(ShownExceptions().size(), 1U);
    if (!GetParam().Message.empty()) {
        EXPECT_EQ(ShownExceptions()[0], GetParam().Message);
    } else {
        EXPECT_FALSE(ShownExceptions()[0].empty());
    }
}

// Catches a timer tick that lets the exception out, or that stops the next ticks, once one has
// thrown. The ticks are the timer's own, given here instead of waiting for them.
TEST_P(ThrowingHandler, TimerTickIsShownAndTheNextTicksStillRun) {
    toolkit::TTimer timer;
    timer.SetEnabled(false);
    int ticks = 0;
    timer.OnTimer = [&ticks](toolkit::TObject*) {
        if (++ticks == 1) {
            GetParam().Throw();
        }
    };
    for (int i = 0; i < 3; ++i) {
        Fire(timer);
    }
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(ShownExceptions().size(), 1U);
    if (!GetParam().Message.empty()) {
        EXPECT_EQ(ShownExceptions()[0], GetParam().Message);
    }
}

// Catches an application with no window to show ending its run on an error that names no
// window, which the program's entry would not show.
TEST_F(ApplicationTest, RunWithoutAWindowSaysSo) {
    ASSERT_EQ(toolkit::Application->MainForm(), nullptr);
    try {
        toolkit::Application->Run();
        ADD_FAILURE() << "ran without a window";
    } catch (const toolkit::Exception& e) {
        EXPECT_STREQ(e.what(), "the application has no window to show");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThrowingHandler, ::testing::ValuesIn(Throwers),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a failure that repeats while the box of the first is open (a timer tick, say) stacking
// a box for each, or going unreported: it goes to standard error instead.
TEST_F(ApplicationTest, ASecondExceptionWhileTheBoxIsOpenGoesToStandardError) {
    // The real box, not the tests' recorder.
    const auto recorder = std::exchange(toolkit::Application->ExceptionDisplay, nullptr);
    std::optional<StandardErrorCapture> errors(std::in_place);
    int mostBoxes = 0;
    // Inside the box's own event loop: the second failure, then a closer that counts the boxes
    // and closes them, posted again until the first box has returned (a second box would have a
    // loop of its own, where the closer runs too).
    bool done = false;
    std::function<void()> closer = [&] {
        mostBoxes = std::max(mostBoxes, MessageBoxesOpen());
        CloseMessageBoxes();
        if (!done) {
            Post(closer);
        }
    };
    Post([&closer] {
        Post(closer);
        toolkit::Application->ShowException(std::runtime_error("the tick failed again"));
    });

    toolkit::Application->ShowException(std::runtime_error("the tick failed"));
    done = true;
    PumpEvents();
    const std::string written = errors->Text();
    errors.reset();
    toolkit::Application->ExceptionDisplay = recorder;

    EXPECT_EQ(mostBoxes, 1);
    // The platform may say things of its own there (Qt's offscreen platform does).
    std::vector<std::string> failures;
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("the tick failed") != std::string::npos) {
            failures.push_back(line);
        }
    }
    EXPECT_EQ(failures, std::vector<std::string>{"the tick failed again"}) << written;
    EXPECT_EQ(MessageBoxesOpen(), 0);
}

// Catches a pump that skips its hook, or leaves pending events undispatched.
TEST_F(ApplicationTest, ProcessMessagesRunsTheHookAndDispatchesPendingEvents) {
    int hooks = 0;
    int dispatched = 0;
    toolkit::Application->OnProcessMessages = [&] {
        ++hooks;
        Post([&dispatched] { ++dispatched; });
    };
    Post([&dispatched] { ++dispatched; });

    toolkit::Application->ProcessMessages();
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(dispatched, 2);

    toolkit::Application->ProcessMessages();
    toolkit::Application->ProcessMessages();
    EXPECT_EQ(hooks, 3);
    EXPECT_EQ(dispatched, 4);
}

} // namespace
} // namespace zuka::test
