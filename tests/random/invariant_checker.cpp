/*
 * Compares the main window after a handler call with what the previous call left, and reports the
 * first rule that fails. Check runs the phase, well, pair, score and picture checks in that order
 * and returns at the first failure, so later checks can rely on what earlier ones established. The
 * phase check also notes the first Start, on which the well and score checks depend. The
 * remembered phase, well and score describe the moment before the call, and the trace tells which
 * ticks and Starts ran inside it.
 */
#include "random/invariant_checker.h"

#include <cstdlib>
#include <sstream>

#include "support/shown.h"
#include "support/shown_exceptions.h"

namespace zuka::random_play {

namespace {

// The fold streams the parts in order, so text and numbers mix freely: "cell ", 2, ",", 3, " holds
// ", 7 becomes "cell 2,3 holds 7".
template <class... Parts> Failure Broken(std::string rule, const Parts&... parts) {
    std::ostringstream detail;
    (detail << ... << parts);
    return {.Rule = std::move(rule), .Detail = detail.str()};
}

constexpr int RightmostX = (ColumnCount - 1) * CellWidth;

} // namespace

std::optional<Failure> InvariantChecker::Check(TForm1& form, const CallTrace& trace) {
    const TPlayState& s = form.State;
    // PlayRunner empties this list when it is built and nothing here clears it, so an entry comes
    // from the present run.
    if (!zuka::test::ShownExceptions().empty()) {
        return Broken("exception shown", zuka::test::ShownExceptions().front());
    }
    if (trace.KeyChanged) {
        return Broken("key consumed", "a key handler changed the key code it was given");
    }
    if (auto f = CheckPhase(s, trace)) {
        return f;
    }
    if (auto f = CheckWell(s, trace)) {
        return f;
    }
    if (auto f = CheckPair(form)) {
        return f;
    }
    if (auto f = CheckScore(form, trace)) {
        return f;
    }
    // The picture check uses cell values as indexes into its templates, so it must come after
    // CheckWell has held them to 0 to KindTotal.
    if (auto f = picture_.Check(form, trace)) {
        return f;
    }
    // Moved on only now, because CheckPhase, CheckWell and CheckScore read phase_ as the phase
    // before the call.
    phase_ = s.GameState;
    field_ = s.Field;
    return std::nullopt;
}

std::optional<Failure> InvariantChecker::CheckPhase(const TPlayState& s, const CallTrace& trace) {
    const TGameState now = s.GameState;
    const int code = static_cast<int>(now);
    if (now != gsIdle && now != gsFalling && now != gsBusy && now != gsOver) {
        return Broken("phase", "GameState holds ", code);
    }
    // Busy lasts only while a handler runs; whatever pumps it, it ends before the handler does.
    if (now == gsBusy) {
        return Broken("phase", "gsBusy outlived the handler that set it");
    }
    // Set before the well and score checks run, because the call that makes the first Start must
    // already leave a floor of 1 and a score box that matches.
    if (trace.Starts > 0) {
        started_ = true;
    }
    const int before = static_cast<int>(phase_);
    if (now == gsIdle && phase_ != gsIdle) {
        return Broken("phase", "back to gsIdle from ", before);
    }
    // Starts counts those delivered inside a pump too, so a tick may lead from gsOver to gsFalling
    // if a Start ran within it.
    if (now == gsFalling && phase_ != gsFalling && trace.Starts == 0) {
        return Broken("phase", "from ", before, " to gsFalling without a Start");
    }
    if (now == gsOver && phase_ != gsOver && trace.Ticks == 0) {
        return Broken("phase", "from ", before, " to gsOver without a tick");
    }
    return std::nullopt;
}

// Before the first Start the whole well must be 0, floor included. Afterwards a cell holds 0 when
// empty or a kind up to KindTotal, and the floor holds 1 in each column, so a block on the bottom
// row finds the cell below it taken.
std::optional<Failure> InvariantChecker::CheckWell(const TPlayState& s, const CallTrace& trace) {
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r < RowCount; ++r) {
            const std::int32_t v = s.Field[c][r];
            if (v < 0 || v > KindTotal || (!started_ && v != 0)) {
                return Broken("well", "cell ", c, ",", r, " holds ", v);
            }
        }
        const std::int32_t floor = s.Field[c][FloorRow];
        if (floor != (started_ ? 1 : 0)) {
            return Broken("well", "floor of column ", c, " holds ", floor);
        }
    }
    // A finished game shows its last well until the next Start.
    if (phase_ == gsOver && trace.Starts == 0 && s.Field != field_) {
        return Broken("well", "the well changed after game over");
    }
    return std::nullopt;
}

std::optional<Failure> InvariantChecker::CheckPair(TForm1& form) {
    const bool shown1 = form.Image1L->Visible();
    const bool shown2 = form.Image2L->Visible();
    if (shown1 != shown2) {
        return Broken("sprites", "sprite 1 ", shown1 ? "shown" : "hidden", ", sprite 2 ",
                      shown2 ? "shown" : "hidden");
    }
    // A hidden pair passes even in gsFalling: a hard drop leaves its settled pair hidden until the
    // next tick resolves it.
    if (!shown1) {
        return std::nullopt;
    }
    const TPlayState& s = form.State;
    if (s.GameState != gsFalling) {
        return Broken("sprites", "a pair is shown in phase ", static_cast<int>(s.GameState));
    }
    for (const TBlock block : {TBlock::Block1, TBlock::Block2}) {
        const TBlockRef b = form.Block(block);
        const int n = static_cast<int>(block);
        // Blocks are placed relative to the playfield and sprites relative to the form, so the two
        // differ by the position of ImageL.
        if (b.Sprite.Left() != form.ImageL->Left() + b.X ||
            b.Sprite.Top() != form.ImageL->Top() + b.Y) {
            return Broken("sprites", "sprite ", n, " at (", b.Sprite.Left(), ",", b.Sprite.Top(),
                          ") for block at (", b.X, ",", b.Y, ")");
        }
        // X must be the left edge of a column, but Y may be any pixel from 0 to BottomY, since a
        // falling block passes between rows.
        if (b.X % CellWidth != 0 || b.X < 0 || b.X > RightmostX || b.Y < 0 || b.Y > BottomY) {
            return Broken("pair", "block ", n, " falls at (", b.X, ",", b.Y, ")");
        }
        if (b.Kind < 1 || b.Kind > KindTotal) {
            return Broken("pair", "block ", n, " is of kind ", b.Kind);
        }
    }
    // The distance must be exactly one cell along one axis and 0 along the other, so two blocks in
    // the same place fail both tests, as do diagonal ones.
    const bool horizontal = s.Y1 == s.Y2 && std::abs(s.X1 - s.X2) == CellWidth;
    const bool vertical = s.X1 == s.X2 && std::abs(s.Y1 - s.Y2) == CellHeight;
    if (!horizontal && !vertical) {
        return Broken("pair", "blocks at (", s.X1, ",", s.Y1, ") and (", s.X2, ",", s.Y2,
                      ") are neither side by side nor stacked");
    }
    return std::nullopt;
}

std::optional<Failure> InvariantChecker::CheckScore(TForm1& form, const CallTrace& trace) {
    const std::int32_t score = form.State.Score;
    if (score < 0) {
        return Broken("score", "score ", score);
    }
    // Within a game the score only grows; a Start begins again from 0.
    if (trace.Starts == 0 && score < score_) {
        return Broken("score", "score fell from ", score_, " to ", score);
    }
    // phase_ is still the phase before the call, so the tick that ends a game may itself add to
    // the score.
    if (phase_ == gsOver && trace.Starts == 0 && score != score_) {
        return Broken("score", "score changed after game over");
    }
    // The handlers are called directly here, so nothing types into the score box: it must show
    // what the last resolution (or Start) wrote.
    if (started_ && test::TextOf(*form.EditL) != std::to_string(score)) {
        return Broken("score box", "shows \"", test::TextOf(*form.EditL), "\" for score ", score);
    }
    score_ = score;
    return std::nullopt;
}

} // namespace zuka::random_play
