// Whether the playfield picture shows the well the state holds, checked whenever the well
// changes: the game paints the field step by step and never redraws it from the well.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "random/check_types.h"
#include "random/pair_stamps.h"

namespace zuka::random_play {

class PictureChecker {
public:
    // After a call that ran `trace`: once the well has changed and while the game is not over,
    // each empty cell must show the background, and each block the non-black pixels of its
    // kind's template over the background, stamped where the block was stamped.
    [[nodiscard]] std::optional<Failure> Check(TForm1& form, const CallTrace& trace);

    // How often the picture was compared, and how many of the blocks in it were stamped off
    // their row's top edge.
    [[nodiscard]] long long Compared() const { return compared_; }
    [[nodiscard]] long long StampedLow() const { return stampedLow_; }

private:
    // One colour a pixel, row after row: unchecked where the tests' TShot checks each index,
    // which would double the time of randomized play, whose every check reads the whole field.
    using Picture = std::vector<toolkit::TColor>;
    // How a cell's expected pixels were made, for the report.
    enum class Made { Background, Template, AsBefore };

    static Picture Read(toolkit::TImage& image, int width, int height);
    void Expect(const TPlayState& s, const TField& wellBefore, const std::vector<Stamp>& stamps);
    void StampInto(const Stamp& stamp);
    [[nodiscard]] std::optional<Failure> Compare(TForm1& form,
                                                 const std::vector<Stamp>& stamps) const;

    bool started_{false};
    // The back buffer as Start left it, and the templates of kinds 1 to 5 as the window loaded
    // them: the game only reads either afterwards.
    Picture background_;
    std::array<Picture, KindTotal + 1> templates_;
    // What the field shows; it has matched the picture at every check.
    Picture expected_;
    std::array<std::array<Made, RowCount>, ColumnCount> made_{};
    TField well_{};
    PairSnapshot pair_{};
    long long compared_{0};
    long long stampedLow_{0};
};

} // namespace zuka::random_play
