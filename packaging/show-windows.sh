#!/bin/sh
# Run under xvfb-run in package-check's root: starts virbo and waits until the menu and the
# background window are shown with their titles and the WM_CLASS the desktop entry names.
set -eu
virbo --version
class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.example.virbo.desktop)
virbo 2>/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null && { wait $pid; } 2>/dev/null || true' EXIT

shown() {
  for id in $(xwininfo -root -tree | grep -F "\"$1\": (\"virbo\" \"$class\")" | awk '{ print $1 }'); do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}

for title in "  Virbo! 14. lecke" "   V I R B O  !"; do
  tries=0
  until shown "$title"; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 $pid 2>/dev/null; then
      echo "no window \"$title\" of class $class" >&2
      exit 1
    fi
    sleep 0.1
  done
  echo "shown: \"$title\", WM_CLASS virbo, $class"
done
