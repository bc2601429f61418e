#!/usr/bin/env bash
# The real program's "Visit us" and "Email us" where xdg-open exists but finds nothing to open
# with (exit status 3, as on a machine without a browser or mail program): the contact message
# comes up, and goes again with Enter.
TEST_NAME=links_window
source "$TR_SOURCE_DIR/tests/system/lib.sh"

opener=$(mktemp -d)
trap 'stop_game; rm -rf "$opener"' EXIT
cat >"$opener/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s|%s\n' "\$#" "\$1" >> '$opener/calls'
echo "xdg-open: no method available for opening '\$1'" >&2
exit 3
SCRIPT
chmod +x "$opener/xdg-open"
export PATH="$opener:$PATH"

# other_window <title> <id>: prints the id of a visible window with that title other than id.
other_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | tail -1 || true)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no second '$1' window" >&2
    return 1
}

# gone <id>: waits until that window is no longer visible.
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^TessoRumba\$" 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    echo "window $1 did not go away" >&2
    return 1
}

start_game
splash=$(wait_window TessoRumba 60)
window_geometry "$splash"
# The link pictures' centres in the splash's design (7008 x 4476 twips).
visit_x=$((WX + WW * 1404 / 7008)) email_x=$((WX + WW * 2412 / 7008)) link_y=$((WY + WH * 3852 / 4476))

step=0
for x in "$visit_x" "$email_x"; do
    step=$((step + 1))
    xdotool windowactivate --sync "$splash"
    click "$x" "$link_y"
    box=$(other_window TessoRumba "$splash")
    shot "links_window_$step"
    window_geometry "$box"
    echo "contact message ${WW}x${WH}"
    xdotool windowactivate --sync "$box" key Return
    gone "$box"
done

cat "$opener/calls"
expected="1|https://www.example.org/tessorumba
1|mailto:support@example.org?subject=TessoRumba%201.1.7"
[[ "$(cat "$opener/calls")" == "$expected" ]] || { echo "xdg-open was not given each address as one argument"; exit 1; }
game_running || { echo "the program ended"; exit 1; }
xdotool windowactivate --sync "$splash" key alt+F4
wait_exit 10
echo "links_window passed"
