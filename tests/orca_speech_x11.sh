#!/usr/bin/env bash
# What a screen reader says: starts the real program with Orca on a virtual
# X server and an accessibility bus, types a search by keys, and reads
# Orca's debug log, which names every phrase it speaks. After the
# search Orca must have spoken the place and the comparisons.
#
# Needs an X server and a D-Bus session: run it as
#   xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- \
#       tests/orca_speech_x11.sh build/bin/trevalo
# (ctest does so where orca, xvfb-run, dbus-run-session, xdotool and openbox
# are installed).
set -uo pipefail

programm=$(realpath "$1")
arbeit=$(mktemp -d)
log="$arbeit/orca.log"
fehler=0
pids=()

aufraeumen() {
    local p
    for p in "${pids[@]}"; do
        pkill -P "$p" 2>/dev/null
        kill "$p" 2>/dev/null
    done
    sleep 0.5
    for p in "${pids[@]}"; do
        pkill -9 -P "$p" 2>/dev/null
        kill -9 "$p" 2>/dev/null
    done
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# Orca's settings and the program's data in the scratch directory only.
export HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/config" XDG_DATA_HOME="$arbeit/data"
export XDG_CACHE_HOME="$arbeit/cache" XDG_RUNTIME_DIR="$arbeit/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_SCALE_FACTOR

# Waits up to $2 tenths of a second for a phrase in Orca's log matching the
# extended regular expression $1.
gesagt() {
    geloggt "SPEECH OUTPUT: '.*$1" "$2"
}

# The same for any line of the log.
geloggt() {
    local i
    for i in $(seq "$2"); do
        grep -aE "$1" "$log" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

pruefe() { # $1 what, $2 pattern
    if gesagt "$2" 200; then
        echo "ok: Orca sagt $1" >&2
    else
        echo "FEHLER: Orca sagt nicht $1 (/$2/). Gesagt wurde:" >&2
        grep -a "SPEECH OUTPUT" "$log" | sed 's/^[^-]*- //' | tail -12 >&2
        fehler=1
    fi
}

openbox >/dev/null 2>&1 &
pids+=($!)
disown
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
disown
# Orca's own words (role names, "Screen reader on") in English. Orca writes
# its log through a buffer unless the log is a terminal: `script` gives it
# one and copies every line to the file at once. Orca now and then stalls
# while it starts beside a bus that is starting too: it gets three tries.
bereit=
for _ in 1 2 3; do
    LANGUAGE=C LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        script -q -f -c 'orca --replace --debug-file=/dev/stdout' "$log" >/dev/null 2>&1 \
        </dev/null &
    orca=$!
    pids+=("$orca")
    disown
    # Ready once it has registered for the events it follows.
    if gesagt 'Screen reader on' 150; then
        bereit=1
        break
    fi
    pkill -9 -P "$orca" 2>/dev/null
    kill -9 "$orca" 2>/dev/null
done
if [ -z "$bereit" ]; then
    echo "FEHLER: Orca startet nicht" >&2
    exit 1
fi

printf '3.14159265358979323846264338327950288419716939937510\r\n' >"$arbeit/pi.txt"
"$programm" "$arbeit/pi.txt" >/dev/null 2>&1 &
pids+=($!)
disown
# The window first (the program may take a while to start on a busy machine),
# then Orca follows the program once it reports events from it.
for _ in $(seq 300); do
    xdotool search --onlyvisible --name 'Korvinth' >/dev/null 2>&1 && break
    sleep 0.1
done
if ! geloggt '\[application \| trevalo\]' 300; then
    echo "FEHLER: Orca sieht das Programm nicht" >&2
    exit 1
fi

# The program loads its file in a worker under a modal wait window; keys
# typed before the load has ended reach no search line. It says the load
# once done ("pi.txt geladen: Pi mit 50 Stellen."): the word is typed when
# Orca has spoken that, so the program is ready and Orca follows it.
if ! gesagt 'geladen: Pi mit' 300; then
    echo "FEHLER: Orca sagt das Laden nicht. Gesagt wurde:" >&2
    grep -a "SPEECH OUTPUT" "$log" | sed 's/^[^-]*- //' | tail -12 >&2
    exit 1
fi
# Keys go to the active window: make sure it is the program's.
for _ in $(seq 100); do
    [[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" == *Korvinth* ]] && break
    xdotool search --onlyvisible --name 'Korvinth' windowactivate 2>/dev/null
    sleep 0.1
done
xdotool type --delay 50 2653
# The echo of the word shows that the keys reached the search line.
gesagt '2653' 100 || true
xdotool key Return
# "2653" stands at decimal place 6 of pi; the linear search compares 12 times.
pruefe "Stelle und Vergleiche" 'Dezimalstelle 6, Vergleiche: 12'

exit $fehler
