// The application object: exceptions escaping handlers are shown and the program goes on, and the
// event pump.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "support/shown_exceptions.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/exception.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace zuka::test {
namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { ShownExceptions().clear(); }
    void TearDown() override { vcl::Application->OnProcessMessages = nullptr; }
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
    {"StdException", [] { throw std::runtime_error("the handler broke"); }, "the handler broke"},
    {"ToolkitException", [] { throw vcl::EInvalidGraphic("picture X is bad"); },
     "picture X is bad"},
    {"NotAnException", [] { throw 42; }, ""},
};

class ThrowingHandler : public ApplicationTest, public ::testing::WithParamInterface<TThrower> {};

// Catches an exception crossing Qt's event loop from a click, or the button going dead after one.
TEST_P(ThrowingHandler, ClickIsShownAndTheNextClickStillWorks) {
    vcl::TForm form;
    form.SetClientSize(120, 60);
    vcl::TButton button(form);
    button.SetBounds(10, 10, 75, 25);
    int clicks = 0;
    button.OnClick = [&clicks](vcl::TObject*) {
        if (++clicks == 1) {
            GetParam().Throw();
        }
    };
    form.Show();
    QTest::mouseClick(&button.Widget(), Qt::LeftButton);
    QTest::mouseClick(&button.Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(ShownExceptions().size(), 1U);
    if (!GetParam().Message.empty()) {
        EXPECT_EQ(ShownExceptions()[0], GetParam().Message);
    } else {
        EXPECT_FALSE(ShownExceptions()[0].empty());
    }
}

// Catches a timer that stops ticking, or lets the exception out, once a tick has thrown.
TEST_P(ThrowingHandler, TimerTickIsShownAndTheTimerGoesOn) {
    vcl::TTimer timer;
    timer.SetEnabled(false);
    timer.SetInterval(1);
    int ticks = 0;
    timer.OnTimer = [&ticks](vcl::TObject*) {
        if (++ticks == 1) {
            GetParam().Throw();
        }
    };
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 3; }));
    timer.SetEnabled(false);
    ASSERT_EQ(ShownExceptions().size(), 1U);
    if (!GetParam().Message.empty()) {
        EXPECT_EQ(ShownExceptions()[0], GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThrowingHandler, ::testing::ValuesIn(Throwers),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a pump that is not counted, skips its hook, or leaves pending events undispatched.
TEST_F(ApplicationTest, ProcessMessagesCountsRunsTheHookAndDispatchesPendingEvents) {
    int hooks = 0;
    int dispatched = 0;
    vcl::Application->OnProcessMessages = [&] {
        ++hooks;
        QMetaObject::invokeMethod(
            qApp, [&dispatched] { ++dispatched; }, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        qApp, [&dispatched] { ++dispatched; }, Qt::QueuedConnection);
    const long long before = vcl::Application->ProcessMessagesCount();

    vcl::Application->ProcessMessages();
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(dispatched, 2);

    vcl::Application->ProcessMessages();
    vcl::Application->ProcessMessages();
    EXPECT_EQ(vcl::Application->ProcessMessagesCount() - before, 3);
    EXPECT_EQ(hooks, 3);
    EXPECT_EQ(dispatched, 4);
}

} // namespace
} // namespace zuka::test
