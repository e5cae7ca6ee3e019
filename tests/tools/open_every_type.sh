#!/usr/bin/env bash
# `open` finds a live component of every type that a scene or template holds. The second argument is what comes before.
set -euo pipefail
playtest=$1
prelude=${2:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

"$playtest" --unused >unused
for type in EnemyBase ENEMYARROWMAN enemyobject BOMBERCODE; do
  if grep -qx "$type" unused; then echo "$type is on a map or in a template, yet listed as unused" && exit 1; fi
done

for type in $("$playtest" --describe | grep -v '\.' | grep -vxFf unused); do
  printf '%s\nopen %s\nprint %s.enabled\n' "$prelude" "$type" "$type" >"$type.play"
done
# Each in a game of its own, so that one failure hides no other.
printf '%s\n' *.play | xargs -n 1 -P 4 "$playtest" >/dev/null
