#!/usr/bin/env bash
# What scripts cannot show themselves: that playtest fails when it should, and that saves and settings files are heeded.
set -euo pipefail
playtest=$1
game=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

# fails_with TEXT COMMAND...: the command must fail, and say TEXT.
fails_with() {
  local wanted=$1 said
  shift
  if said=$("$@" 2>&1); then echo "did not fail: $*" && exit 1; fi
  [[ $said == *"$wanted"* ]] || { echo "expected '$wanted', got: $said" && exit 1; }
}

fails_with '-:2: expected save.coin > 5, found 5' "$playtest" - <<<$'set coin 5\nexpect save.coin > 5'
fails_with '-:1: after 1 s' "$playtest" - <<<'until shows "x" within 1'
fails_with 'did you mean "scenename"' "$playtest" - <<<$'load menu\nprint SceneFader.scenenam'
fails_with 'covered' "$playtest" - <<<$'load menu\ntap Heroes\ntap Heroes'

echo 'no_such_setting: 1' >settings.yaml
fails_with 'settings.yaml:1: unknown setting' "$game" --settings settings.yaml --save unused.db

"$playtest" --save save.db - <<<$'launch\nset coin 7'
"$playtest" --save save.db - <<<$'launch\nexpect save.gamerun == 2\nexpect save.coin == 7'

# It writes on the game's schedule, so that one killed midway leaves what the game would have kept.
coproc played { exec "$playtest" --save killed.db - <<<$'launch\nset coin 9\nwait 1\nprint save.coin\nwait 900'; }
read -r coins <&"${played[0]}"
kill -KILL "$played_PID"
wait "$played_PID" || true
[[ $coins == 9 ]] || { echo "printed '$coins' for the coins" && exit 1; }
"$playtest" --save killed.db - <<<$'expect save.coin == 9'

# A save that cannot be written is told of in the game, and makes the end a failure.
touch not_a_folder
fails_with 'could not be written' "$playtest" --save not_a_folder/save.db - <<<$'launch\nexpect shows "پیشرفتت ذخیره نمی‌شود"'
