# What the end-to-end tests share, in tests/e2e/play.sh and tests/e2e/desktop.sh: the user they
# play as, the well read from screenshots, and the pairs steered with the keys. Sourced by a
# script that has set shots (the folder of its screenshots), probe, field_left, field_top and
# scale (where the field is on the screen), test_user, runtime and made_user, and the functions
# ${backend}_press_start, _key, _release and _grab, and fail; drop_key, if set, is the key that
# play_to_game_over drops the pairs with.
# shellcheck shell=bash disable=SC2154 # set by the sourcing script

# As root, a test plays as an unprivileged user of its own, test_user (set by the sourcing script),
# made for the test (made_user tells) and removed after it: the compositors will not run as root.
make_test_user() {
    if [[ $(id -u) -eq 0 ]] && ! id "$test_user" >/dev/null 2>&1; then
        useradd --system --user-group --no-create-home --home-dir /nonexistent \
            --shell /usr/sbin/nologin "$test_user"
        made_user=true
    fi
}

# as_user [NAME=VALUE...] COMMAND...: runs the command as that user, with nothing in its
# environment but the settings given and the runtime folder as its home.
as_user() {
    local vars=(PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" "$@")
    if [[ $(id -u) -eq 0 ]]; then
        setpriv --reuid="$test_user" --regid="$test_user" --clear-groups env -i "${vars[@]}"
    else
        env -i "${vars[@]}"
    fi
}

# Milliseconds since the epoch, from the shell's own clock.
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# Takes screenshots into SHOT until rows FIRST to 11 of the well show the rows given, of '.'
# (empty) and 'B' (any block), for at most 1.5 s: a dropped pair is on its way down for a
# moment. A pair left to fall by itself would take 2.6 s from the top, so a pair that lands in
# time was dropped. Rows above FIRST are left out: the next pair may already be falling there.
# With --no-trace, every pixel of rows FIRST to 11 that shows no block must also be as it was
# right after Start: a pair that left a trail, or a repaint that missed a seam at the scale,
# shows up there. So does a pair caught on its way down with its sprites across two rows, while
# the points where the cells are read already show it landed; the next screenshot shows it at
# rest.
expect_rows() {
    local shot=$1 first=$2 no_trace=false actual expected mask stale=""
    local deadline=$(($(now_ms) + 1500))
    shift 2
    if [[ $1 == --no-trace ]]; then
        no_trace=true
        shift
    fi
    expected=$(printf '%s\n' "$@")
    mask=$(printf '%s' "$(empty_rows "$first")" "$@" | tr -d '\n')
    while true; do
        "${backend}_grab" "$shot"
        actual=$("$probe" cells "$shot" "$field_left" "$field_top" "$scale" |
            tail -n +"$((first + 1))" | tr '1-5' 'BBBBB')
        if [[ "$actual" == "$expected" ]]; then
            $no_trace || return 0
            stale=$("$probe" stale "$shots/start.png" "$shot" "$field_left" "$field_top" "$scale" \
                "$first" "$mask") && return 0
        fi
        (($(now_ms) < deadline)) || break
        sleep 0.05
    done
    if [[ "$actual" != "$expected" ]]; then
        diff <(echo "$expected") <(echo "$actual") >&2 || true
        fail "the well on the screen ($shot) differs from what was steered"
    fi
    echo "$stale" >&2
    fail "pixels the pairs passed over did not come back ($shots/start.png, $shot)"
}
empty_rows() { for _ in $(seq 1 "$1"); do echo "......"; done; }

# The well's cells on screenshot SHOT, a row a line from the top: '.' empty, 1 to 5 a block.
cells_of() { "$probe" cells "$1" "$field_left" "$field_top" "$scale"; }
# Whether rows FIRST to LAST of CELLS hold any block.
has_blocks() { [[ -n $(sed -n "$(($2 + 1)),$(($3 + 1))p" <<<"$1" | tr -d '.\n') ]]; }

# poll_screen SHOT MS WHAT TEST...: takes screenshots into SHOT until TEST, given SHOT after its
# own arguments, passes; fails after MS milliseconds, saying that WHAT did not show. The screen
# shows what a key or a click did only once the program has taken it and painted, and the time
# that takes is the display server's and the machine's, not the game's.
poll_screen() {
    local shot=$1 limit=$2 what=$3 deadline
    shift 3
    deadline=$(($(now_ms) + limit))
    while true; do
        "${backend}_grab" "$shot"
        "$@" "$shot" && return 0
        (($(now_ms) < deadline)) || fail "$what did not show within $limit ms ($shot)"
        sleep 0.05
    done
}

# A game has begun on SHOT: its first pair has entered at the top, in rows 0 to 3, above an
# empty well. Each look takes a screenshot and reads it, and the pair leaves row 3 a second
# after it enters, so the look stays as short as that.
game_begun() {
    local cells
    cells=$(cells_of "$1") || return 1
    has_blocks "$cells" 0 3 && ! has_blocks "$cells" 4 11
}
# A new game has begun on SHOT after GAME OVER!, whose text has gone.
game_begun_again() {
    game_begun "$1" && ! "$probe" gameover "$1" "$field_left" "$field_top" "$scale" >/dev/null
}

# On SHOT the pair after the first has come down out of rows 0 and 1 (a horizontal pair turns
# only from row 1 down), and no lower than row 7, from where it falls for most of a second yet
# (onto the first pair, in row 10): time enough for the keys that steer it, where a lower pair
# might land on its own first.
second_pair_below_row_1() {
    local cells
    cells=$(cells_of "$1") || return 1
    ! has_blocks "$cells" 0 1 && has_blocks "$cells" 2 7
}

# Before Start, the well is empty. Start, then at once shift the pair one column left and drop
# it: it lands in columns 1 and 2. The next pair: let it fall below row 1 so it may turn, stand
# it up with the up arrow, move it to column 4 with the keypad's right key ($keypad_right) and
# drop it with the keypad's down key ($keypad_down). Leaves the last screenshot in
# $shots/second.png.
play_two_pairs() {
    sleep 0.5
    expect_rows "$shots/before.png" 0 $(empty_rows 12)

    # A new pair falls 4 rows in about a second, so until then rows 4 to 11 hold only what has
    # landed. The reference for the traces is the first screenshot that shows the new game: its
    # pair above row 4, and nothing else. Start paints the well afresh (a new background), so a
    # screenshot taken before the program has done so would not be the reference.
    "${backend}_press_start"
    poll_screen "$shots/start.png" 2000 "after Start, a new pair above an empty well" game_begun
    "${backend}_key" Left
    "${backend}_release" Down
    expect_rows "$shots/first.png" 4 --no-trace $(empty_rows 7) ".BB..."

    poll_screen "$shots/falling.png" 3000 "the next pair in rows 2 to 7" second_pair_below_row_1
    "${backend}_key" Up
    "${backend}_key" "$keypad_right" "$keypad_right"
    "${backend}_release" "$keypad_down"
    expect_rows "$shots/second.png" 4 --no-trace $(empty_rows 6) "....B." ".BB.B."
}

# Drops pair after pair where it enters, until the well is full and "GAME OVER!" shows, for at
# most 60 s; then Space, on the Start button that game over gave the focus, starts a new game on
# an empty well, without the text. No arrow may be pressed once the game is over: on the
# focused button it moves the focus on, as it does between a form's controls. A drop is decided
# on a screenshot, so where a key arrives long after it (a desktop's screenshots and keys go
# through the compositor), the game may end in between; such a script names in drop_key a key
# that drops the pair and that the focused button ignores. Leaves the screenshot of the end in
# $shots/over.png.
play_to_game_over() {
    local deadline=$(($(now_ms) + 60000)) over=false
    while (($(now_ms) < deadline)); do
        "${backend}_grab" "$shots/over.png"
        if "$probe" gameover "$shots/over.png" "$field_left" "$field_top" "$scale" >/dev/null; then
            over=true
            break
        fi
        "${backend}_release" "${drop_key:-Down}"
        # Long enough for the pair to land and the landing to be resolved.
        sleep 0.3
    done
    $over || fail "no GAME OVER! showed after a minute of pairs dropped where they enter ($shots/over.png)"
    # The timer is off: nothing moves any more.
    sleep 1
    "${backend}_grab" "$shots/over-still.png"
    "$probe" stale "$shots/over.png" "$shots/over-still.png" "$field_left" "$field_top" "$scale" 0 "" >&2 ||
        fail "the field changed after GAME OVER! ($shots/over.png, $shots/over-still.png)"
    "${backend}_key" space
    poll_screen "$shots/again.png" 2000 \
        "after Space on GAME OVER!, a new game's pair above an empty well, without the text" \
        game_begun_again
}
