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

# Before Start, the well is empty. Start, then at once shift the pair one column left and drop
# it: it lands in columns 1 and 2. The next pair: let it fall below row 1 so it may turn, stand
# it up with the up arrow, move it to column 4 with the keypad's right key ($keypad_right) and
# drop it with the keypad's down key ($keypad_down). Leaves the last screenshot in
# $shots/second.png.
play_two_pairs() {
    sleep 0.5
    expect_rows "$shots/before.png" 0 $(empty_rows 12)

    # A new pair falls 4 rows in about a second, so until then rows 4 to 11 hold only what has
    # landed.
    "${backend}_press_start"
    "${backend}_grab" "$shots/start.png"
    # The reference for the traces must show the new pair above row 4, and nothing else.
    [[ $("$probe" cells "$shots/start.png" "$field_left" "$field_top" "$scale" | tail -n +5 |
        tr -d '.\n') == "" ]] || fail "the screenshot after Start ($shots/start.png) is not of an empty well below row 4"
    "${backend}_key" Left
    "${backend}_release" Down
    expect_rows "$shots/first.png" 4 --no-trace $(empty_rows 7) ".BB..."

    sleep 0.6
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
    sleep 0.3
    "${backend}_grab" "$shots/again.png"
    [[ $("$probe" cells "$shots/again.png" "$field_left" "$field_top" "$scale" | tail -n +5 |
        tr -d '.\n') == "" ]] || fail "Space after GAME OVER! left blocks in the well ($shots/again.png)"
    ! "$probe" gameover "$shots/again.png" "$field_left" "$field_top" "$scale" >/dev/null ||
        fail "Space after GAME OVER! did not start a new game ($shots/again.png)"
}
