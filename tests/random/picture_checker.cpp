#include "random/picture_checker.h"

#include <algorithm>
#include <cstddef>
#include <iomanip>
#include <sstream>
#include <utility>

namespace zuka::random_play {

namespace {

// Where pixel (x, y) of a picture `width` pixels wide is kept.
std::size_t At(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width)) +
           static_cast<std::size_t>(x);
}

// Whether one of `stamps` put a block of `kind` into cell (c, r).
bool StampedIn(const std::vector<Stamp>& stamps, int c, int r, int kind) {
    return std::ranges::any_of(stamps, [&](const Stamp& s) {
        return s.Kind == kind && s.X / CellWidth == c && s.Y / CellHeight == r;
    });
}

std::string Hex(toolkit::TColor color) {
    std::ostringstream os;
    os << "0x" << std::hex << std::setw(6) << std::setfill('0') << color;
    return os.str();
}

} // namespace

PictureChecker::Picture PictureChecker::Read(toolkit::TImage& image, int width, int height) {
    const toolkit::TCanvas& canvas = image.Canvas();
    Picture picture(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture[At(x, y, width)] = canvas.Pixels(x, y);
        }
    }
    return picture;
}

std::optional<Failure> PictureChecker::Check(TForm1& form, const CallTrace& trace) {
    const TPlayState& s = form.State;
    const PairSnapshot pair = PairSnapshot::Of(form);
    const PairSnapshot pairBefore = std::exchange(pair_, pair);
    if (trace.Starts > 0) {
        // Start shows its background over the whole field and empties the well.
        background_ = Read(*form.ImageLB, FieldWidth, FieldHeight);
        expected_ = background_;
        well_ = {};
        started_ = true;
    }
    const TField wellBefore = std::exchange(well_, s.Field);
    if (!started_) {
        return std::nullopt;
    }
    const std::vector<Stamp> stamps = PairStamps(pairBefore, wellBefore, pair, trace);
    // Only a call that changes the well paints the field, and the game-over text covers it until
    // the next Start.
    if (s.GameState == gsOver || (trace.Starts == 0 && stamps.empty() && s.Field == wellBefore)) {
        return std::nullopt;
    }
    if (templates_[1].empty()) {
        for (int k = 1; k <= KindTotal; ++k) {
            templates_[k] = Read(*s.KindImage[k], CellWidth, CellHeight);
        }
    }
    Expect(s, wellBefore, stamps);
    ++compared_;
    return Compare(form, stamps);
}

void PictureChecker::Expect(const TPlayState& s, const TField& wellBefore,
                            const std::vector<Stamp>& stamps) {
    for (const Stamp& stamp : stamps) {
        StampInto(stamp);
        if (stamp.Y % CellHeight != 0) {
            ++stampedLow_;
        }
    }
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r < RowCount; ++r) {
            const int kind = s.Field[c][r];
            Made& made = made_[c][r];
            // A block the call left alone, or one of the pair that it stamped where it stood, shows
            // what the stamps made of it. Everything else the call touched was restored from the
            // back buffer, and a block that a collapse or a fall brought was stamped there afresh.
            if (kind != 0 && (kind == wellBefore[c][r] || StampedIn(stamps, c, r, kind))) {
                made = Made::AsBefore;
                continue;
            }
            made = kind == 0 ? Made::Background : Made::Template;
            for (int y = r * CellHeight; y < (r + 1) * CellHeight; ++y) {
                const auto row = static_cast<std::ptrdiff_t>(At(c * CellWidth, y, FieldWidth));
                std::copy_n(background_.begin() + row, CellWidth, expected_.begin() + row);
            }
            if (kind != 0) {
                StampInto({.Kind = kind, .X = c * CellWidth, .Y = r * CellHeight});
            }
        }
    }
}

void PictureChecker::StampInto(const Stamp& stamp) {
    const Picture& source = templates_[stamp.Kind];
    for (int y = 0; y < CellHeight; ++y) {
        for (int x = 0; x < CellWidth; ++x) {
            const toolkit::TColor c = source[At(x, y, CellWidth)];
            const int fx = stamp.X + x;
            const int fy = stamp.Y + y;
            // A stamp one pixel low loses its last row below the field.
            if (c != toolkit::clBlack && fx < FieldWidth && fy < FieldHeight) {
                expected_[At(fx, fy, FieldWidth)] = c;
            }
        }
    }
}

std::optional<Failure> PictureChecker::Compare(TForm1& form,
                                               const std::vector<Stamp>& stamps) const {
    const toolkit::TCanvas& shown = form.ImageL->Canvas();
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < FieldHeight; ++y) {
        for (int x = 0; x < FieldWidth; ++x) {
            const toolkit::TColor want = expected_[At(x, y, FieldWidth)];
            const toolkit::TColor got = shown.Pixels(x, y);
            if (got == want || ++wrong > 1) {
                continue;
            }
            const int c = x / CellWidth;
            const int r = y / CellHeight;
            const int kind = form.State.Field[c][r];
            first << "cell " << c << "," << r;
            switch (made_[c][r]) {
            case Made::Background:
                first << " (empty: the background)";
                break;
            case Made::Template:
                first << " (kind " << kind << " stamped on the background)";
                break;
            case Made::AsBefore:
                first << " (kind " << kind << ", as its stamps made it)";
                break;
            }
            first << " shows " << Hex(got) << " at pixel (" << x << "," << y << "), wanted "
                  << Hex(want);
        }
    }
    if (wrong == 0) {
        return std::nullopt;
    }
    first << "; " << wrong << " of " << FieldWidth * FieldHeight << " pixels differ";
    for (const Stamp& stamp : stamps) {
        first << "; the pair's kind " << stamp.Kind << " stamped at (" << stamp.X << "," << stamp.Y
              << ")";
    }
    return Failure{.Rule = "picture", .Detail = first.str()};
}

} // namespace zuka::random_play
