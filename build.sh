#!/usr/bin/env bash
# Virbo set-up: installs what is missing on Debian 12, configures, builds, and runs or tests.
#   ./build.sh run     build and start the program (needs a display)
#   ./build.sh test    build and run the whole test suite offscreen
#   ./build.sh test --sanitize   the same in a build with AddressSanitizer and UBSan
#   ./build.sh fuzz [seconds]    runs each libFuzzer target of the judging code
#   ./build.sh package           a Debian package of the program in build-deb/, checked
#   ./build.sh package-check     the package installed, started and purged in a clean root
#   ./build.sh bench [pairs]     start-up, memory, window, answer-check and instruction figures
#   ./build.sh build [cmake options]   build only, e.g. -DVIRBO_WERROR=ON, or -DVIRBO_IBUS=OFF
#                                      without Qt's ibus input context (no Qt source needed)
#   ./build.sh format-check      every tracked .cpp and .h as the committed .clang-format wants
#   ./build.sh windows [cmake options]   the Windows installer and zip in build-windows/
#   ./build.sh windows-test [ctest options]   the same, then its tests under wine
#   ./build.sh web [cmake options]   the site for the browser in build-web/site
#   ./build.sh web-run [port]        the same, served on 127.0.0.1 (port 8080)
#   ./build.sh web-test [ctest options]   the same, then its tests: the pure code's in node,
#                                         the site's in a headless Chromium
#   ./build.sh web-bench [rounds]    the site's first visit: bytes sent, time to the menu
# What is missing is installed with apt-get, which waits up to VIRBO_APT_LOCK_TIMEOUT seconds
# (300) for another apt-get or dpkg to finish.
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages, each group named after the commands that need it.
# build, run, test, bench, fuzz, package: compiling the program, and Qt's ibus input context
# with our fix, made from Debian's qt6-base source (packaging/qt-source.sh fetches it with
# apt-get source and unpacks it with dpkg-source) against Qt's private headers
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libxcb1-dev qt6-base-private-dev libxkbcommon-dev dpkg-dev patch)
# run, test, bench: the fonts the layouts are measured with
FONT_PACKAGES=(fonts-liberation2 fonts-dejavu-core)
# test: what the tests use beyond the build and the fonts: the real X desktop (with
# setxkbmap and xrandr to change its keyboard layout and screen size), an X server whose
# screen can change to any listed size (Xtigervnc), a headless Wayland compositor and its X
# server (XWayland), man with groff to show the manual page in more than one locale, the
# accessibility bus and its Python client on a session bus of a test's own (through which the
# desktop tests find the controls), with the screen reader Orca, and the input method ibus with an engine that hands keys back
# (Typing Booster) and ibus's Python client; GTK's theme for Qt, on whose dark Adwaita the
# windows must look as on the light palette, and a desktop portal of the tests' own in Python
TEST_PACKAGES=(xvfb openbox python3-xlib x11-xkb-utils x11-xserver-utils qt6-gtk-platformtheme
  python3-dbus
  tigervnc-standalone-server weston qt6-wayland xwayland man-db groff-base orca at-spi2-core
  python3-pyatspi dbus-daemon ibus ibus-typing-booster python3-gi gir1.2-ibus-1.0)
# fuzz: the compiler with libFuzzer, and the symbolizer that names the lines of a crash
FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm-14)
# package, package-check: the .deb and the checks of its metadata
PACKAGE_TOOLS=(dpkg-dev file appstream appstream-compose desktop-file-utils lintian)
# package-check: the clean Debian 12 root
CHECK_TOOLS=(debootstrap)
# format-check
FORMAT_TOOLS=(clang-format git)
# bench: and for what a new item costs with a screen reader listening, the desktop with its
# accessibility bus and its Python client, and the X protocol tracer
BENCH_TOOLS=(xvfb python3-xlib valgrind openbox dbus-daemon at-spi2-core python3-pyatspi xtrace)
# windows (with the build's and the fonts'): the MinGW-w64 cross compilers (the posix-thread
# ones: Qt needs std::thread; Qt's host tools of the version whose source Qt for Windows is
# made from come with the build's), what fetches and builds that source, the installer maker,
# and wine
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  binutils-mingw-w64-x86-64 dpkg-dev ninja-build nsis wine wine64)
# windows-test: the desktop the program is shown on under wine, and its clipboard
WINE_TEST_PACKAGES=(xvfb openbox python3-xlib xclip)
# web (with the build's and the fonts'): emscripten with its WebAssembly optimiser, what
# fetches and builds Qt's source (Qt for WebAssembly is made from it), and node's acorn, which
# emscripten needs
WEB_PACKAGES=(emscripten binaryen node-acorn dpkg-dev ninja-build)
# web-test: the browser, driven through its DevTools protocol from Python (which also serves
# the site and reads the screenshots' pixels)
WEB_TEST_PACKAGES=(chromium python3 python3-websocket python3-pil)

# Another apt-get or dpkg (another build, the system's own updates) may hold the package
# manager's locks for a while: wait for them, up to this many seconds, rather than fail at once.
APT_LOCK_TIMEOUT=${VIRBO_APT_LOCK_TIMEOUT:-300}

# Whether anyone holds a lock on file $1. apt and dpkg take fcntl locks, which flock cannot
# see and /proc/locks lists by inode; the inode needs no read access to the file.
lock_held() {
  local inode
  inode=$(stat -c %i "$1" 2>/dev/null) || return 1
  grep -q ":$inode " /proc/locks
}

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  # apt-get update has no lock time-out of its own: wait here while another one runs.
  local lists=/var/lib/apt/lists/lock deadline=$((SECONDS + APT_LOCK_TIMEOUT))
  if lock_held "$lists"; then
    echo "build.sh: waiting up to $APT_LOCK_TIMEOUT s for the package lists' lock ($lists)"
    while lock_held "$lists" && [ $SECONDS -lt $deadline ]; do sleep 1; done
  fi
  "${sudo[@]}" apt-get update -q
  local frontend=/var/lib/dpkg/lock-frontend
  if lock_held "$frontend"; then
    echo "build.sh: waiting up to $APT_LOCK_TIMEOUT s for the package manager's lock ($frontend)"
  fi
  "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout="$APT_LOCK_TIMEOUT" "${missing[@]}"
}

configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

configure_and_build() {
  configure "$@"
  cmake --build "$1" -j"$(nproc)"
}

# The package build_package makes; it leaves no other in build-deb.
package_file() {
  ls build-deb/virbo_*.deb
}

# Built as Debian builds its packages: its hardening flags (with bind-now), no build type of
# CMake's own on top, and only what gets installed.
build_package() {
  install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_TOOLS[@]}"
  local -x DEB_BUILD_MAINT_OPTIONS=hardening=+all
  configure build-deb -DCMAKE_BUILD_TYPE=None -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
  cmake --build build-deb -j"$(nproc)" --target virbo virbo_documents virbo_icons
  desktop-file-validate packaging/org.example.virbo.desktop
  appstreamcli validate --pedantic --no-net build-deb/packaging/org.example.virbo.metainfo.xml
  # A software centre's view of the install tree: the developer kept, the icons made.
  rm -rf build-deb/tree build-deb/catalog
  DESTDIR=build-deb/tree cmake --install build-deb --prefix /usr --strip >/dev/null
  appstreamcli compose --no-net --origin=virbo --result-root=build-deb/catalog build-deb/tree \
    >/dev/null
  zgrep -q '<developer_name>' build-deb/catalog/usr/share/swcatalog/xml/virbo.xml.gz
  ls build-deb/catalog/usr/share/swcatalog/icons/virbo/*/org.example.virbo.png >/dev/null
  rm -f build-deb/virbo_*.deb
  (cd build-deb && cpack -G DEB >/dev/null)
  local deb
  deb=$(package_file)
  echo "== lintian -I -E --pedantic $deb"
  lintian -I -E --pedantic --fail-on error,warning "$deb"
  echo "$deb: lintian clean"
  # The ibus input context uses Qt's private API: the package must need the very Qt it was
  # built against, which libqt6core6 names by the virtual package it provides.
  if dpkg-deb -c "$deb" | grep /platforminputcontexts/ >/dev/null; then
    local abi
    abi=$(dpkg-query -W -f='${Provides}' libqt6core6 | grep -o 'qt6-base-abi (= [^)]*)')
    dpkg-deb -f "$deb" Depends | grep -qF "$abi" ||
      { echo "$deb: its Depends lack $abi, which its ibus input context needs" >&2; exit 1; }
    echo "$deb: depends on $abi"
  fi
  packaging/icon-check.sh "$deb"
}

# Qt for Windows is made once and kept outside the checkout (packaging/windows/qt-windows.sh);
# the drawing tool of the build runs here, so a host build makes it.
build_windows() {
  install_missing "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
  # The shipped fonts are checked before the long build of Qt, not after it.
  cmake -P packaging/windows/fonts.cmake
  local qt
  qt=$(packaging/windows/qt-windows.sh)
  local toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
  # CMake keeps the toolchain a build folder was made with: another Qt needs a new folder.
  if [ -f build-windows/CMakeCache.txt ] &&
    ! grep -qx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$toolchain" build-windows/CMakeCache.txt; then
    rm -rf build-windows
  fi
  configure build-windows/host
  cmake --build build-windows/host -j"$(nproc)" --target bakeartwork
  cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DVIRBO_HOST_TOOLS="$PWD/build-windows/host/src/resources" "$@" >/dev/null
  cmake --build build-windows -j"$(nproc)"
  cmake --build build-windows --target windows_package
  ls build-windows/virbo-*-setup.exe build-windows/virbo-*-windows.zip
}

# Qt for WebAssembly is made once and kept outside the checkout (packaging/web/qt-web.sh); the
# drawing tool runs here, as for Windows. VIRBO_JOBS sets the jobs (default: every core).
build_web() {
  install_missing "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
  cmake -P packaging/windows/fonts.cmake
  local qt
  qt=$(packaging/web/qt-web.sh)
  # What Qt's CMake and emscripten need each time (packaging/web/qt-web.sh).
  export EMSDK=$qt/emsdk NODE_PATH=/usr/share/nodejs
  local toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
  if [ -f build-web/CMakeCache.txt ] &&
    ! grep -qx "CMAKE_TOOLCHAIN_FILE:[A-Z]*=$toolchain" build-web/CMakeCache.txt; then
    rm -rf build-web
  fi
  configure build-web/host
  cmake --build build-web/host -j"${VIRBO_JOBS:-$(nproc)}" --target bakeartwork
  cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DVIRBO_HOST_TOOLS="$PWD/build-web/host/src/resources" "$@" >/dev/null
  cmake --build build-web -j"${VIRBO_JOBS:-$(nproc)}"
  ls build-web/site/index.html build-web/site/virbo.wasm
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
    install_missing "${BUILD_PACKAGES[@]}"
    configure_and_build build "$@"
    ;;
  format-check)
    install_missing "${FORMAT_TOOLS[@]}"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    ;;
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "$0 run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it in a desktop session" >&2
      exit 2
    fi
    install_missing "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}"
    configure build
    cmake --build build -j"$(nproc)" --target virbo
    exec ./build/src/virbo "$@"
    ;;
  test)
    install_missing "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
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
    install_missing "${BUILD_PACKAGES[@]}" "${FONT_PACKAGES[@]}" "${BENCH_TOOLS[@]}"
    configure_and_build build-release -DCMAKE_BUILD_TYPE=Release
    /usr/bin/python3 bench/startup.py build-release/src/virbo \
      build-release/bench/virbo_baseline "${1:-20}"
    echo
    build-release/bench/virbo_bench_check
    build-release/bench/virbo_bench_transcript
    echo
    /usr/bin/python3 bench/cost.py build-release/bench/virbo_bench_cost
    echo
    /usr/bin/python3 bench/startup_cost.py build-release/src/virbo \
      build-release/bench/virbo_baseline
    echo
    /usr/bin/python3 bench/per_item.py build-release/src/virbo
    ;;
  package)
    build_package
    ;;
  package-check)
    build_package
    install_missing "${CHECK_TOOLS[@]}"
    packaging/package-check.sh "$(package_file)"
    ;;
  windows)
    build_windows "$@"
    ;;
  windows-test)
    build_windows
    install_missing "${WINE_TEST_PACKAGES[@]}"
    # Each run in a wine prefix of its own, made anew.
    rm -rf build-windows/wine-prefix build-windows/wine-prefix.lock
    ctest --test-dir build-windows --output-on-failure -j"$(nproc)" "$@"
    ;;
  web)
    build_web "$@"
    ;;
  web-run)
    build_web
    install_missing python3
    exec /usr/bin/python3 packaging/web/serve.py build-web/site "${1:-8080}"
    ;;
  web-bench)
    # ./build.sh web-bench [rounds]: the first visit's bytes and time to the menu.
    build_web
    install_missing "${WEB_TEST_PACKAGES[@]}"
    /usr/bin/python3 bench/web.py build-web/site "${1:-5}"
    ;;
  web-test)
    build_web
    install_missing "${WEB_TEST_PACKAGES[@]}"
    ctest --test-dir build-web --output-on-failure -j"${VIRBO_JOBS:-$(nproc)}" "$@"
    ;;
  fuzz)
    # ./build.sh fuzz [seconds per target]
    install_missing "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    seconds=${1:-60}
    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRBO_FUZZ=ON \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build build-fuzz -j"$(nproc)" --target virbo_fuzzers
    # clang's own: llvm-14 installs it under a versioned name only.
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
    for target in build-fuzz/fuzz/fuzz_*; do
      [ -f "$target" ] && [ -x "$target" ] || continue
      name=$(basename "$target")
      echo "== $name for ${seconds}s"
      # New inputs go to the build's corpus; the committed seeds and findings are read only.
      mkdir -p "build-fuzz/corpus/$name"
      "$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$name-" "build-fuzz/corpus/$name" "fuzz/corpus/${name#fuzz_}"
    done
    ;;
  *)
    echo "usage: $0 run|test [--sanitize]|fuzz [seconds]|bench [pairs]|package|package-check|build [cmake options]|format-check|windows [cmake options]|windows-test [ctest options]|web [cmake options]|web-run [port]|web-test [ctest options]|web-bench [rounds]" >&2
    exit 2
    ;;
esac
