#!/usr/bin/env bash
# Makes Qt for Windows from Debian's own qt6-base source with MinGW-w64, once, and prints
# the folder it is installed in (packaging/qt-cache.sh), under a key made of the Qt source
# version, the compiler's version and the configure switches with the toolchain file.
#   packaging/windows/qt-windows.sh          make it if missing, print its prefix
#   packaging/windows/qt-windows.sh --key    print the key only
# VIRBO_JOBS sets the compile jobs (default: every core).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../qt-cache.sh"

# Only what the program and its tests need: Core, Gui, Widgets, Test and the windows and
# offscreen platforms; no image-format plugins, no windowsvista style (Fusion is built in).
# Qt's own copies of the image and text libraries, as MinGW has none.
switches=(-xplatform win32-g++ -qt-host-path /usr -release -shared
  -nomake tests -nomake examples
  -no-dbus -no-opengl "${qt_lean_features[@]}"
  -no-gif -no-ico -no-feature-style-windowsvista
  "${qt_own_libraries[@]}"
  # Debian's source has no 3rdparty/wintab, which the tablet code of the plugin needs.
  -no-feature-tabletevent
  # Without Direct2D the plugin links only when DirectWrite 3 is off as well.
  -no-feature-direct2d -no-feature-directwrite3)

qt_platform=Windows
qt_patches=()
qt_cache_name=qt-windows
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
gcc_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
switch_hash=$( (printf '%s\n' "${switches[@]}"; cat "$here/mingw-w64.cmake") | sha256sum | cut -c1-12)
qt_key="$(qt_key_part "$qt_version")-gcc$(qt_key_part "$gcc_version")-$switch_hash"
if [ "${1:-}" = --key ]; then
  echo "$qt_key"
  exit 0
fi

# Qt's installed toolchain file names the one it was configured with: keep it beside Qt.
qt_prepare() {
  cp "$here/mingw-w64.cmake" "$1/mingw-w64.cmake"
  cmake_args=(-DCMAKE_TOOLCHAIN_FILE="$1/mingw-w64.cmake"
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
}
qt_make_cached
