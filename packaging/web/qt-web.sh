#!/usr/bin/env bash
# Makes Qt for WebAssembly from Debian's own qt6-base source with Debian's emscripten, once,
# and prints the folder it is installed in (packaging/qt-cache.sh), under a key made of the Qt
# source version, the versions of emscripten and binaryen, the configure switches and our patch.
#   packaging/web/qt-web.sh          make it if missing, print its prefix
#   packaging/web/qt-web.sh --key    print the key only
# VIRBO_JOBS sets the compile jobs (default: every core). The prefix holds emsdk/, the
# emscripten folder Qt's CMake wants (EMSDK names it when Qt is used).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../qt-cache.sh"

# Static, as Qt for WebAssembly must be; without threads, which would need a page served with
# cross-origin isolation. Core, Gui and Widgets only.
switches=(-platform wasm-emscripten -qt-host-path /usr -static -release -no-feature-thread
  -nomake tests -nomake examples
  -no-dbus "${qt_lean_features[@]}"
  "${qt_own_libraries[@]}")

qt_platform="the browser"
qt_cache_name=qt-web
# A box opened while a deferred delete is pending would hang the page (the patch says why).
qt_patches=("$here/dialog-wait.patch")
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
em_version=$(dpkg-query -W -f='${Version}' emscripten)
binaryen_version=$(dpkg-query -W -f='${Version}' binaryen)
switch_hash=$( (printf '%s\n' "${switches[@]}"; cat "$here/emsdk.sh" "${qt_patches[@]}") | sha256sum | cut -c1-12)
qt_key="$(qt_key_part "$qt_version")-em$(qt_key_part "$em_version")"
qt_key+="-binaryen$(qt_key_part "$binaryen_version")-$switch_hash"
if [ "${1:-}" = --key ]; then
  echo "$qt_key"
  exit 0
fi

# emcc needs node to find Debian's acorn, which a node not Debian's own does not look for.
export NODE_PATH=/usr/share/nodejs
qt_prepare() {
  "$here/emsdk.sh" "$1/emsdk"
  export EMSDK=$1/emsdk
  cmake_args=(-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
}
qt_make_cached
