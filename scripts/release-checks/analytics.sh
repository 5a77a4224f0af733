#!/usr/bin/env bash
# The release build tells the analytics service it is not a development build and has no debug-log
# analytics platform. $1: the release binary.
set -euo pipefail
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%s\n' "0 wait-for 60 log AppOpeningDone" "0 wait-for 60 log [FirebaseAnalyticsPlatform] Initialized." \
  "0.5 quit" > "$work/run.script"
env -u MORDANE_DATA_DIR -u MORDANE_ANALYTICS_URL "$binary" --headless --fixed-fps 60 --seconds 120 \
  --script "$work/run.script" --data-dir "$work/data" > "$work/run.log" 2>&1 || {
  echo "analytics check: the headless run failed" >&2
  tail -n 40 "$work/run.log" >&2
  exit 1
}

service="$work/data/analytics/analytics-service.jsonl"
property='"call":"setUserProperty","name":"build_is_debug","params":\[{"key":"value","type":"string","value":"False"}\]'
if ! grep -q "$property" "$service"; then
  echo "analytics check: \"build_is_debug\" is not \"False\" in $service" >&2
  exit 1
fi
if grep -q 'Corvath.Analytics.DebugLog\|Debug Analytics:' "$work/run.log"; then
  echo "analytics check: the release build has the debug-log analytics platform" >&2
  exit 1
fi
echo "analytics check: build_is_debug False, no debug-log platform"
