// The program's run: a start-up that fails is shown, and the program ends without a window.
// Qt only: the start-up is made to fail by taking the pictures out of Qt's resource system,
// which the resources of a Windows program cannot be taken out of.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <string>
#include <vector>

#include "app/entry.h"
#include "app/form1.h"
#include "support/qt/pictures_gone.h"
#include "support/shown_exceptions.h"
#include "toolkit/application.h"

namespace zuka::test {
namespace {

// Catches a start-up failure (a picture that cannot be loaded) escaping the entry, left unshown,
// or followed by the message loop.
TEST(ProgramEntry, AFailedStartUpIsShownAndEndsTheProgram) {
    ShownExceptions().clear();
    // Fires at the first pass of a message loop, and ends it.
    bool loopRan = false;
    QTimer loop;
    loop.setSingleShot(true);
    QObject::connect(&loop, &QTimer::timeout, [&loopRan] {
        loopRan = true;
        QCoreApplication::quit();
    });
    loop.start(0);

    int status = -1;
    {
        const PicturesGone gone;
        status = RunProgram(*toolkit::Application);
    }

    EXPECT_EQ(status, 0);
    EXPECT_EQ(ShownExceptions(), std::vector<std::string>{"resource JPEG1 of type JPEG not found"});
    EXPECT_FALSE(loopRan) << "the message loop ran after the failed start-up";
    EXPECT_EQ(Form1, nullptr);
}

} // namespace
} // namespace zuka::test
