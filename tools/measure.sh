#!/usr/bin/env bash
# Takes the figures of docs/performance.md from a release build, or from the programs in the folder PROGRAMS (with
# content and baked beside them, as in the build), to set two builds side by side. Needs an X display, such as xvfb-run
# gives.
# Usage: tools/measure.sh [launch] [window] [story] [fighter] [pages] [reloads] [waves] [bench]    (all, if none is named)
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")/..
programs=${PROGRAMS:-$root/build/release}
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

# From the menu by touch through the story's map into its first level, played to its gate and so back to the map; then
# the level loaded straight five times more. The line after each load has the load's frame as its slowest.
story() {
    {
        printf '%s\n' launch 'wait 1' 'cost menu' 'tap Story' 'until scene == map within 10' 'wait 1' 'cost map' \
            'tap Level1' 'until scene == lvl1 within 10' 'cost lvl1 by the map' 'wait 1' 'cost lvl1 start' \
            'autoplay until save.level2 == "unlocked" within 600' 'cost lvl1 play' 'until scene == map within 15' \
            'wait 1' 'cost back on the map'
        for _ in {1..5}; do printf '%s\n' 'load lvl1' 'cost lvl1 load' 'wait 1' 'cost lvl1 start'; done
    } | "$programs/playtest" --window -
}

# The fighter's art: a hero's world beside the fighter's first level, with the fighter bare and in full gear; then that
# level loaded once for every item of every gear slot and face part, so that each of the fighter's pictures is drawn.
fighter() {
    local dressed=('helmet 15' 'helmet_cl 42' 'armor 13' 'armor_cl 40' 'glove 14' 'glove_cl 44' 'pant 15' 'pant_cl 47'
        'boot 13' 'boot_cl 36' 'cape_cl 12' 'hair 8' 'rish 11' 'abro 10' 'gosh 2' 'nose 5' 'eye 11') setting slot item
    printf '%s\n' launch 'load w1' 'wait 3' 'cost w1, a hero' | "$programs/playtest" --window -
    printf '%s\n' launch 'wait 1' 'cost menu' 'load lvl1' 'cost lvl1 bare, its load' 'wait 3' 'cost lvl1 bare' |
        "$programs/playtest" --window -
    {
        echo launch
        for setting in "${dressed[@]}"; do echo "set $setting"; done
        printf '%s\n' 'wait 1' 'cost menu' 'load lvl1' 'cost lvl1 dressed, its load' 'wait 3' 'cost lvl1 dressed'
    } | "$programs/playtest" --window -
    {
        printf '%s\n' launch 'load lvl1' 'wait 3' 'cost lvl1 bare'
        for slot in helmet:16 armor:14 glove:15 pant:16 boot:14 cape:13 hair:12 rish:14 abro:13 gosh:3 nose:6 eye:12; do
            for ((item = 0; item < ${slot#*:}; item++)); do
                echo "set ${slot%:*} $item"
                [[ ${slot%:*} =~ ^(helmet|armor|glove|pant|boot|cape)$ ]] && echo "set ${slot%:*}_cl $item"
                printf '%s\n' 'load lvl1' 'wait 0.2'
            done
        done
        printf '%s\n' 'wait 3' 'cost after every item'
    } | "$programs/playtest" --window -
}

# The fighter's shops and skill screen, each opened by touch from the menu's More and Fighter panels, all five once and
# then all five again. The menu is loaded after the launch, as the first scene hands over to it in the game, so that the
# atlas has its full size. A line's slowest frame is the one that opens the page.
pages() {
    local tile turn
    {
        printf '%s\n' launch 'load menu' 'wait 1' 'cost menu' 'tap More' 'wait 0.5' 'tap Fighter' 'wait 0.5' 'cost panels'
        for turn in first again; do
            for tile in Gear:gear_page Face:face_page Weapons:weapon_page Guns:gun_page FighterSkills:fighter_skills_page; do
                printf '%s\n' "tap ${tile%:*}" "cost ${tile#*:}, $turn" 'wait 0.5' 'tap Back' 'wait 0.3' 'cost back'
            done
        done
    } | "$programs/playtest" --window - | grep _page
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

(($#)) || set -- launch window story fighter pages reloads waves bench
for step; do
    echo "== $step, at a load of $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
    "$step" | grep -v '^autoplay:'
done
