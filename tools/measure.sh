#!/usr/bin/env bash
# Takes the figures of docs/performance.md from a release build. Needs an X display, such as xvfb-run gives.
# Usage: tools/measure.sh [launch] [window] [reloads] [waves] [bench]    (all, if none is named)
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")/..
programs=$root/build/release
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

# Prints the milliseconds from starting the game to its first frame.
time_to_first_frame() {
    local start=${EPOCHREALTIME//[.,]/} line
    coproc game { RAZMGAH_DEBUG=1 exec "$programs/razmgah" --save "$folder/save.db" 2>&1; }
    local pid=$!
    while read -r line && [[ $line != *"first frame shown" ]]; do :; done <&"${game[0]}"
    echo -n "$(((${EPOCHREALTIME//[.,]/} - start) / 1000)) ms"
    kill -TERM "$pid"
    wait "$pid"
}

# The first launch of each pair has no save, and the graphics driver has no compiled shaders from earlier runs.
launch() {
    for _ in {1..5}; do
        rm -rf "${folder:?}"/*
        for turn in first second; do
            echo -n "$turn launch "
            MESA_SHADER_CACHE_DIR=$folder/shaders time_to_first_frame
            echo -n "    "
        done
        echo
    done
}

# One run, so that whatever a screen or a world leaves behind adds up.
window() {
    {
        sed '/^# Where each tip leads/,$d; s/^key Escape/wait 0.1\n&/' "$root/tests/play/every_screen.play"
        printf '%s\n' 'cost every screen' 'load menu' 'wait 1.5' 'cost menu load' 'wait 1' 'cost menu'
        for world in w1 w2 w3 w4 w5 w6 wend; do
            printf '%s\n' "load $world" "cost $world load" 'wait 0.5' 'tap Card4' 'wait 1' "cost $world cards" \
                'autoplay until player.x > 45 within 120' "cost $world play"
        done
        printf '%s\n' 'load waves' 'cost waves load' 'wait 5' 'cost waves play'
    } | "$programs/playtest" --window -
}

reloads() {
    for count in {1..100}; do
        printf '%s\n' 'load w1' 'wait 0.1'
        ((count % 10)) || echo "cost reload $count"
    done | "$programs/playtest" --window -
}

waves() {
    {
        printf '%s\n' launch 'load waves' 'wait 1' 'cost start'
        for wave in {2..37}; do
            printf '%s\n' 'put Hero_Movement.health 1000000' "autoplay until WAVEMANAGER.count >= $wave within 900"
            (((wave - 1) % 6)) || echo "cost wave $((wave - 1))"
        done
    } | "$programs/playtest" -
}

bench() {
    "$programs/bench" 2>/dev/null
}

(($#)) || set -- launch window reloads waves bench
for step; do
    echo "== $step, at a load of $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
    "$step" | grep -v '^autoplay:'
done
