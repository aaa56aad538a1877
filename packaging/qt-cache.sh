# Sourced by the scripts that make Qt for another platform (packaging/windows/qt-windows.sh,
# packaging/web/qt-web.sh): the one way such a Qt is made from Debian's qt6-base source once and
# kept outside the checkout, in a folder named by a key of the versions and switches it was
# made with, so that a change of any of them makes it anew.
# The caller sets:
#   qt_platform   the platform's name in messages ("Windows")
#   qt_cache_name the cache's folder under ~/.cache/virbo ("qt-windows")
#   qt_version    the qt6-base source version
#   qt_key        the key
#   switches      the configure switches
#   qt_patches    patches of ours to Qt's source, in order (may be empty)
# and defines qt_prepare PREFIX, run before configure: it lays into PREFIX what Qt's own files
# will name (the toolchain), and sets cmake_args, what configure hands on to CMake.
# qt_make_cached prints the prefix, making it first if it is missing. VIRBO_JOBS sets the
# compile jobs (default: every core). The build's output goes to a log file; only its last
# lines are shown when it fails.

qt_make_cached() {
  local cache=${XDG_CACHE_HOME:-$HOME/.cache}/virbo/$qt_cache_name
  local prefix=$cache/$qt_key
  mkdir -p "$cache"
  # One maker at a time; whoever waited finds it made.
  exec 9>"$cache/$qt_key.lock"
  flock 9
  if [ -f "$prefix/complete" ]; then
    echo "$prefix"
    return 0
  fi
  local work=$cache/$qt_key.build
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  local log=$work/build.log
  qt_prepare "$prefix"
  local source
  source=$("$(dirname "${BASH_SOURCE[0]}")/qt-source.sh" "$qt_version")
  if [ "${#qt_patches[@]}" -gt 0 ]; then
    # Linked, not copied: patch writes each file it changes anew, which leaves the shared
    # source as it was.
    cp -al "$source" "$work/source"
    source=$work/source
    local patch
    for patch in "${qt_patches[@]}"; do
      if ! patch -d "$source" -p1 -s --no-backup-if-mismatch -i "$patch" >>"$log" 2>&1; then
        echo "$0: $patch does not apply to Qt $qt_version (log: $log)" >&2
        exit 1
      fi
    done
  fi
  echo "Making Qt $qt_version for $qt_platform once (log: $log)" >&2
  local start=$SECONDS
  if ! (cd "$work" && mkdir build && cd build &&
    "$source/configure" -prefix "$prefix" "${switches[@]}" -- "${cmake_args[@]}" >>"$log" 2>&1 &&
    cmake --build . --parallel "${VIRBO_JOBS:-$(nproc)}" >>"$log" 2>&1 &&
    cmake --install . >>"$log" 2>&1); then
    tail -n 40 "$log" >&2
    echo "$0: making Qt for $qt_platform failed; the whole log is $log" >&2
    exit 1
  fi
  touch "$prefix/complete"
  # The build tree is most of a gigabyte; the log stays for reading.
  mv "$log" "$cache/$qt_key.log"
  rm -rf "$work"
  echo "Qt for $qt_platform made in $((SECONDS - start)) s: $prefix" >&2
  echo "$prefix"
}

# Only what the program needs of Qt, on every platform Qt is made for: no SQL, network,
# Vulkan, concurrent, XML or printing; Qt's own copies of the image and text libraries.
qt_lean_features=(-no-feature-sql -no-feature-network -no-feature-vulkan -no-feature-concurrent
  -no-feature-xml -no-feature-printsupport)
qt_own_libraries=(-qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -no-libjpeg)

# A package's version as a key may hold it.
qt_key_part() {
  local version=$1
  echo "${version//[^A-Za-z0-9.+-]/_}"
}
