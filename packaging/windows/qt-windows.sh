#!/usr/bin/env bash
# Makes Qt for Windows from Debian's own qt6-base source with MinGW-w64, once, and prints
# the folder it is installed in. It is kept outside the checkout, under a key made of the Qt
# source version, the compiler's version and the configure switches (with the toolchain
# file), so that a change of any of them makes it anew.
#   packaging/windows/qt-windows.sh          make it if missing, print its prefix
#   packaging/windows/qt-windows.sh --key    print the key only
# VIRBO_JOBS sets the compile jobs (default: every core). The build's output goes to a log
# file; only its last lines are shown when it fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Only what the program and its tests need: Core, Gui, Widgets, Test and the windows and
# offscreen platforms; no image-format plugins, no windowsvista style (Fusion is built in).
# Qt's own copies of the image and text libraries, as MinGW has none.
switches=(-xplatform win32-g++ -qt-host-path /usr -release -shared
  -nomake tests -nomake examples
  -no-dbus -no-opengl -no-feature-sql -no-feature-network -no-feature-vulkan
  -no-feature-concurrent -no-feature-xml -no-feature-printsupport
  -no-gif -no-ico -no-feature-style-windowsvista
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -no-libjpeg
  # Debian's source has no 3rdparty/wintab, which the tablet code of the plugin needs.
  -no-feature-tabletevent
  # Without Direct2D the plugin links only when DirectWrite 3 is off as well.
  -no-feature-direct2d -no-feature-directwrite3)

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
gcc_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
switch_hash=$( (printf '%s\n' "${switches[@]}"; cat "$here/mingw-w64.cmake") | sha256sum | cut -c1-12)
key="${qt_version//[^A-Za-z0-9.+-]/_}-gcc${gcc_version//[^A-Za-z0-9.+-]/_}-$switch_hash"
if [ "${1:-}" = --key ]; then
  echo "$key"
  exit 0
fi

cache=${XDG_CACHE_HOME:-$HOME/.cache}/virbo/qt-windows
prefix=$cache/$key
mkdir -p "$cache"
# One maker at a time; whoever waited finds it made.
exec 9>"$cache/$key.lock"
flock 9
if [ -f "$prefix/complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/$key.build
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log=$work/build.log
# Qt's installed toolchain file names the one it was configured with: keep it beside Qt.
cp "$here/mingw-w64.cmake" "$prefix/mingw-w64.cmake"
fail() {
  tail -n 40 "$log" >&2
  echo "$0: making Qt for Windows failed; the whole log is $log" >&2
  exit 1
}
source=$("$here/../qt-source.sh" "$qt_version")
echo "Making Qt $qt_version for Windows once (log: $log)" >&2
start=$SECONDS
(cd "$work" && mkdir build && cd build &&
  "$source/configure" -prefix "$prefix" "${switches[@]}" -- \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >>"$log" 2>&1 &&
  cmake --build . --parallel "${VIRBO_JOBS:-$(nproc)}" >>"$log" 2>&1 &&
  cmake --install . >>"$log" 2>&1) || fail
touch "$prefix/complete"
# The build tree is most of a gigabyte; the log stays for reading.
mv "$log" "$cache/$key.log"
rm -rf "$work"
echo "Qt for Windows made in $((SECONDS - start)) s: $prefix" >&2
echo "$prefix"
