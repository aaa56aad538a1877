#!/usr/bin/env bash
# Virbo set-up: installs what is missing on Debian 12, configures, builds, and runs or tests.
#   ./build.sh run     build and start the program (needs a display)
#   ./build.sh test    build and run the whole test suite offscreen
#   ./build.sh build   build only
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  libgl-dev fonts-liberation2 fonts-dejavu-core)
TOOLS=(xvfb xdotool imagemagick openbox)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

cmd=${1:-build}
[ $# -gt 0 ] && shift
case $cmd in
  build)
    install_missing "${PACKAGES[@]}"
    configure_and_build build
    ;;
  run)
    install_missing "${PACKAGES[@]}"
    configure_and_build build
    exec ./build/src/virbo "$@"
    ;;
  test)
    install_missing "${PACKAGES[@]}" "${TOOLS[@]}"
    configure_and_build build
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
    ;;
  *)
    echo "usage: $0 run|test|build" >&2
    exit 2
    ;;
esac
