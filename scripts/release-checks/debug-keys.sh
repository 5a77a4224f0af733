#!/usr/bin/env bash
# The development hot keys are not part of a release build: in a sort level, Ctrl+Alt+C, R and F change
# nothing there. The game is started headless on a new data folder with the tutorials off, the Sort button
# found in a UI dump and tapped, and the level dumped before and after the keys; the two dumps must be equal.
# Usage: scripts/release-checks/debug-keys.sh path/to/mordane
set -euo pipefail

binary=${1:?usage: $0 path/to/mordane}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/overlay/Configs"

# The packaged tutorials configuration with every tutorial that would move on screen switched off.
python3 - resources/Configs/tutorials_config.json "$work/overlay/Configs/tutorials_config.json" <<'PY'
import json, sys
config = json.load(open(sys.argv[1]))
home = config["homePageTutorialConfig"]
home["isGameStartTutorialEnabled"] = False
home["isHomePageTutorialEnabled"] = False
sort = config["sortTutorialConfig"]
for flag in ("isAdditionalFlaskTutorialEnabled", "isFirstLevelTutorialEnabled", "isSecondLevelTutorialEnabled"):
    sort[flag] = False
json.dump(config, open(sys.argv[2], "w"))
PY

run() {
  "$binary" --headless --fixed-fps 30 --screen 1080x1920 --data-dir "$work/data" \
    --resources-overlay "$work/overlay" --script "$1" >"$work/run.log" 2>&1 || {
    cat "$work/run.log"
    echo "debug-keys: the headless run of $1 failed" >&2
    exit 1
  }
}

# Where the home screen's Sort button is.
cat >"$work/home.txt" <<SCRIPT
0 wait-for 60 log AppOpeningDone
0.5 wait-for 30 ui Home/SortButton
1 dump-ui $work/home.json
1.1 quit
SCRIPT
run "$work/home.txt"
read -r x y < <(python3 - "$work/home.json" <<'PY'
import json, sys
for entry in json.load(open(sys.argv[1])):
    if entry["path"].endswith("Home/SortButton") and entry["interactable"]:
        left, top, width, height = entry["rect"]
        print(round(left + width / 2), round(top + height / 2))
        break
else:
    sys.exit("debug-keys: no Sort button on the home screen")
PY
)

cat >"$work/level.txt" <<SCRIPT
0 wait-for 60 log AppOpeningDone
0.5 wait-for 30 ui Home/SortButton
1 tap $x $y
1.5 wait-for 30 ui SortProgressWindow
4 dump-ui $work/before.json
4.5 key ctrl+alt+c
5 key ctrl+alt+r
5.5 key ctrl+alt+f
8 dump-ui $work/after.json
8.1 quit
SCRIPT
run "$work/level.txt"

if ! cmp -s "$work/before.json" "$work/after.json"; then
  diff "$work/before.json" "$work/after.json" | head -n 40 || true
  echo "debug-keys: the level changed after Ctrl+Alt+C, R and F in the release build" >&2
  exit 1
fi
echo "debug-keys: Ctrl+Alt+C, R and F left the level as it was"
