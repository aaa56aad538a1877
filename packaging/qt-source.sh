#!/usr/bin/env bash
# Fetches Debian's own qt6-base source of one version, with Debian's patches applied, once,
# and prints the folder it is unpacked in. It is kept outside the checkout, for Qt for
# Windows and for the input context plugins built from it alike.
#   packaging/qt-source.sh VERSION    e.g. 6.4.2+dfsg-10, the source version of a Qt package
# apt-get source needs deb-src lines (see below; the packages may be an update's).
set -euo pipefail
version=${1:?usage: $0 qt6-base-source-version}

cache=${XDG_CACHE_HOME:-$HOME/.cache}/virbo/qt-source
source=$cache/${version//[^A-Za-z0-9.+-]/_}
mkdir -p "$cache"
# One fetcher at a time; whoever waited finds it fetched.
exec 9>"$source.lock"
flock 9
if [ -f "$source/.complete" ]; then
  echo "$source"
  exit 0
fi

fail() {
  echo "$0: Debian's qt6-base source $version could not be fetched: $1" >&2
  exit 1
}

work=$source.fetch
rm -rf "$work" "$source"
mkdir -p "$work"
log=$work/fetch.log

# Where apt has no deb-src lines for qt6-base, lines for the Debian archives apt already uses
# are written to the fetch's own folder, with the package lists fetched for them, and only this
# fetch reads them: the machine's apt sources stay as they were, and no root is needed.
apt_options=()
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
  sources=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(ORIGIN)' |
    awk '$3 == "main" && $4 == "Debian" && !seen[$1 " " $2]++ {
      printf "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s %s main\n",
        $1, $2 }')
  [ -n "$sources" ] || fail "apt's sources name no Debian main archive to add deb-src lines for"
  apt_dir=$work/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d"
  echo "$sources" >"$apt_dir/sources.list"
  apt_options=(-o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/sources.list.d" -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  apt-get "${apt_options[@]}" update -q >&2 || fail "apt-get update of the deb-src lines failed"
fi

echo "Fetching Debian's qt6-base $version source once (into $cache)" >&2
if ! (cd "$work" &&
  apt-get "${apt_options[@]}" source -q --download-only "qt6-base=$version" >"$log" 2>&1 &&
  dpkg-source -x qt6-base_*.dsc src >>"$log" 2>&1); then
  tail -n 20 "$log" >&2
  fail "apt-get source or dpkg-source failed (the whole log is $log)"
fi
mv "$work/src" "$source"
touch "$source/.complete"
rm -rf "$work"
echo "$source"
