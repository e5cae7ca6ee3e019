#!/usr/bin/env bash
# `open` finds a live component of every type that a scene or template holds.
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

"$playtest" --unused >unused
for type in EnemyBase ENEMYARROWMAN enemyobject BOMBERCODE; do
  if grep -qx "$type" unused; then echo "$type is on a map or in a template, yet listed as unused" && exit 1; fi
done

echo launch >every.play
for type in $("$playtest" --describe | grep -v '\.' | grep -vxFf unused); do
  printf 'open %s\nprint %s.enabled\n' "$type" "$type" >>every.play
done
"$playtest" every.play >/dev/null
