#!/usr/bin/env bash
# shake.sh PLAYTEST TRIAL [SEED [LENGTH]]: random play and odd values break nothing. See docs/playtest.md.
set -euo pipefail
playtest=$(readlink -f "$1")
trial=$2
seed=${3:-1}
length=${4:-5}
root=$(readlink -f "$(dirname "$0")/../..")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
RANDOM=$seed

scenes=$(basename -s .yaml "$root"/content/scenes/*.yaml | grep -vx boot)
screens="Battle Heroes Skills MagicStones Quests Challenges Chests MoreGems Settings Calendar Wheel Gifts Titles Banners
         More/Leaderboards More/Bestiary More/Statistics More/Account More/Video More/Help"

# Every key of that type in src/shell/keys. The numbers in a family's names run from 0 to 23.
keys() {
  cat "$root"/src/shell/keys/*.hpp | grep -oP "\b($1)Key( \w+\{|\()\K\"[^)}]*" |
    sed -E 's/, [a-z_]+/{0..23}/g; s/[", ]//g' | while read -r pattern; do eval printf '"%s\n"' "$pattern"; done
}

fresh_save() { :; }

complete_save() {
  keys Flag | grep -vE '^(mgs|chal|profileawaited)' | sed 's/.*/set & "t"/'
  keys Int | grep -E '^(coin|gem|skill|keyw.*|.*_rew|.*_kill|questchest)$' | sed 's/.*/set & 5000/'
  echo 'set levelup 300'
}

spoiled_save() {
  local key values=(-1 -7 0 14 24 1000 2147483647 2147483646 -2147483648 0.5 -3e38 3e38 '""' '"t"' '"-5"' '"سلام"'
    '"18446744073709551615"' '"99999999999999999999999"')
  for key in $(keys 'Int|Float|Text|Flag' | grep -vx IsFirst); do echo "set $key ${values[RANDOM % ${#values[@]}]}"; done
}

# Every scene, each time with another hero, and every screen of the menu.
tour() {
  local place step
  printf 'seed %s\nlaunch\n' "$seed"
  for place in $scenes; do
    "$1"
    [[ $1 == spoiled_save && $((RANDOM % 2)) == 0 ]] || echo "set ch $((RANDOM % 14))"
    printf 'load %s\nshake %s\n' "$place" "$length"
  done
  for place in $screens; do
    "$1"
    printf 'load menu\nwait 0.1\n'
    for step in ${place/\// }; do echo "tap $step"; done
    echo "shake $length"
  done
}

every_type() {
  local type
  printf 'seed %s\nlaunch\n' "$seed"
  "$playtest" --unused >unused
  # Meddling with the settings page may choose to draw no effects, which hides the emitters that come later.
  for type in $("$playtest" --describe | grep -v '\.' | grep -vxFf unused); do
    printf 'set graph "-"\nopen %s\nmeddle %s %s\n' "$type" "$type" "$length"
  done
}

# saved_by_play SEED FILE: a digest of the save after a bout of play.
saved_by_play() {
  printf 'seed %s\nlaunch\nshake 20\nload w1\nautoplay until save.endeadcount >= 5 within 200\nshake 20\n' "$1" |
    "$playtest" --save "$2" - >/dev/null
  sha256sum <"$2.backup"
}

case $trial in
fresh | complete | spoiled) tour "${trial}_save" >script.play ;;
meddle) every_type >script.play ;;
repeat)
  first=$(saved_by_play "$seed" first.db)
  again=$(saved_by_play "$seed" again.db)
  other=$(saved_by_play $((seed + 1)) other.db)
  [[ $first == "$again" ]] || { echo "one seed gave two saves" && exit 1; }
  [[ $first != "$other" ]] || { echo "two seeds gave one save" && exit 1; }
  exit
  ;;
*) echo "unknown trial $trial" && exit 1 ;;
esac

if ! "$playtest" script.play >deeds; then
  tail -n 12 deeds
  kept=$(mktemp --suffix .play) && cp script.play "$kept" && echo "the script is kept as $kept"
  exit 1
fi
