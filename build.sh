#!/usr/bin/env bash
# Virbo set-up: installs what is missing on Debian 12, configures, builds, and runs or tests.
#   ./build.sh run     build and start the program (needs a display)
#   ./build.sh test    build and run the whole test suite offscreen
#   ./build.sh test --sanitize   the same in a build with AddressSanitizer and UBSan
#   ./build.sh fuzz [seconds]    runs each libFuzzer target of the pure text code
#   ./build.sh package           a Debian package of the program in build/
#   ./build.sh bench [pairs]     start-up, memory, window and answer-check figures
#   ./build.sh build   build only
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  libgl-dev fonts-liberation2 fonts-dejavu-core)
TOOLS=(xvfb xdotool imagemagick openbox weston qt6-wayland)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
PACKAGE_TOOLS=(dpkg-dev file appstream desktop-file-utils)
BENCH_TOOLS=(xvfb python3-xlib)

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

run_tests() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j"$(nproc)" "${@:2}"
}

# Any sanitizer report fails the test that shows it.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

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
    if [ "${1:-}" = --sanitize ]; then
      shift
      configure_and_build build-sanitize -DVIRBO_SANITIZE=ON
      run_tests build-sanitize "$@"
    else
      configure_and_build build
      run_tests build "$@"
    fi
    ;;
  bench)
    # ./build.sh bench [pairs]: a Release build measured against a bare Qt window.
    install_missing "${PACKAGES[@]}" "${BENCH_TOOLS[@]}"
    configure_and_build build-release -DCMAKE_BUILD_TYPE=Release
    /usr/bin/python3 bench/startup.py build-release/src/virbo \
      build-release/bench/virbo_baseline "${1:-20}"
    echo
    build-release/bench/virbo_bench_check
    ;;
  package)
    # A Debian package in build/, with its run-time dependencies.
    install_missing "${PACKAGES[@]}" "${PACKAGE_TOOLS[@]}"
    configure_and_build build
    appstreamcli validate --no-net packaging/org.example.virbo.metainfo.xml
    desktop-file-validate packaging/org.example.virbo.desktop
    (cd build && cpack -G DEB)
    ;;
  fuzz)
    # ./build.sh fuzz [seconds per target]
    install_missing "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    seconds=${1:-60}
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRBO_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build build-fuzz -j"$(nproc)" --target virbo_fuzzers
    for target in build-fuzz/fuzz/fuzz_*; do
      [ -f "$target" ] && [ -x "$target" ] || continue
      echo "== $(basename "$target") for ${seconds}s"
      mkdir -p "build-fuzz/corpus/$(basename "$target")"
      "$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        "build-fuzz/corpus/$(basename "$target")"
    done
    ;;
  *)
    echo "usage: $0 run|test [--sanitize]|fuzz [seconds]|bench [pairs]|package|build" >&2
    exit 2
    ;;
esac
