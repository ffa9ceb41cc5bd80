#!/usr/bin/env bash
# The window titles as an X11 window manager reads them (_NET_WM_NAME): the
# main window "Trevalo", "Korvinth" or "Lamendra", every other window and
# message box its own title alone, with nothing appended. Starts the real
# program under a window manager and drives it by keys.
#
# Needs an X server: run it as
#   xvfb-run -a -s "-screen 0 1280x900x24" tests/window_titles_x11.sh build/bin/trevalo
# (ctest does so where xvfb-run, xdotool, xprop and openbox are installed).
set -uo pipefail

programm=$(realpath "$1")
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR
arbeit=$(mktemp -d)
fehler=0
prozess=

aufraeumen() {
    [ -n "$prozess" ] && kill "$prozess" 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

printf 'abc Wort\r\n' >"$arbeit/normal.txt"
printf '3.14159265358979\r\n' >"$arbeit/pi.txt"
mkfifo "$arbeit/fifo"

# The title of window $1 as its client set it for the window manager.
titel() {
    xprop -id "$1" _NET_WM_NAME 2>/dev/null |
        sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Waits up to 20 s for a shown window whose title begins with $1 and checks
# that the title is exactly $1. Prints the window's id.
pruefe() {
    local w t
    for _ in $(seq 100); do
        for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            t=$(titel "$w")
            case "$t" in
            "$1"*)
                if [ "$t" = "$1" ]; then
                    echo "ok: \"$1\"" >&2
                else
                    echo "FEHLER: Titel \"$t\" statt \"$1\"" >&2
                    fehler=1
                fi
                echo "$w"
                return 0
                ;;
            esac
        done
        sleep 0.2
    done
    echo "FEHLER: kein Fenster \"$1\"" >&2
    fehler=1
    return 1
}

# Sends keys to window $1 once it has the focus.
tasten() {
    local w=$1
    shift
    xdotool windowactivate --sync "$w" >/dev/null 2>&1 || xdotool windowfocus --sync "$w"
    sleep 0.3
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.3
    done
}

starte() {
    "$programm" "$@" >/dev/null 2>&1 &
    prozess=$!
}

beende() {
    kill "$prozess" 2>/dev/null
    wait "$prozess" 2>/dev/null
    prozess=
}

# A FIFO is no file to load: the error box over the wait window, then the
# main window with its first title.
starte "$arbeit/fifo"
box=$(pruefe "Fehler")
pruefe "Bitte warten..." >/dev/null
[ -n "$box" ] && tasten "$box" Return
pruefe "Trevalo" >/dev/null
beende

starte "$arbeit/pi.txt"
pruefe "Korvinth" >/dev/null
beende

starte "$arbeit/normal.txt"
haupt=$(pruefe "Lamendra")
if [ -n "$haupt" ]; then
    # A word that is not there: the information box.
    tasten "$haupt" z z z Return
    box=$(pruefe "Info") && tasten "$box" Return
    # "Pi" for a normal text: the warning.
    tasten "$haupt" alt+a t Return
    box=$(pruefe "Warnung") && tasten "$box" Return
    # The quick guide and the about box.
    tasten "$haupt" alt+h k
    box=$(pruefe "Lies mich!") && tasten "$box" Escape
    tasten "$haupt" alt+h b
    box=$(pruefe "Info") && tasten "$box" Escape
fi
beende

exit $fehler
