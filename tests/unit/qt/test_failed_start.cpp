// Qt only: a Start that fails inside a drop, made to fail by taking the pictures out of Qt's
// resource system, which the resources of a Windows program cannot be taken out of.
#include <gtest/gtest.h>

#include <string>

#include "support/qt/pictures_gone.h"
#include "support/shown.h"
#include "support/shown_exceptions.h"
#include "unit/during_drop.h"

namespace zuka::test {
namespace {

class FailedStartDuringDrop : public DuringDrop {};

// Catches a Start that fails (a picture that cannot be loaded) stopping the drop it interrupts,
// which left the pair half-dropped and the game busy, deaf to every tick and key.
TEST_P(FailedStartDuringDrop, LeavesTheDropToFinish) {
    Prepare();
    const int pictures = S().PictureCounter;
    AtPump(GetParam().pump, [this] {
        const PicturesGone gone;
        ClickStart();
    });
    RunDrop();
    AtEveryPump(nullptr);

    ASSERT_EQ(ShownExceptions().size(), 1U);
    EXPECT_NE(ShownExceptions()[0].find("JPEG"), std::string::npos) << ShownExceptions()[0];
    EXPECT_EQ(Picture(S().Field), GetParam().after);
    EXPECT_NE(S().GameState, gsBusy);
    EXPECT_FALSE(Form().Image1L->Visible() || Form().Image2L->Visible());
    EXPECT_EQ(S().PictureCounter, pictures);
    EXPECT_EQ(S().Score, 40);
    EXPECT_EQ(TextOf(*Form().EditL), "40");
}

INSTANTIATE_TEST_SUITE_P(Drops, FailedStartDuringDrop, ::testing::ValuesIn(DropScenes), SceneName);

} // namespace
} // namespace zuka::test
