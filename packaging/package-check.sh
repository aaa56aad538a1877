#!/usr/bin/env bash
# package-check.sh VIRBO.deb: the package as a learner on a clean Debian 12 gets it. In a fresh
# minimal root it installs the .deb alone, starts the program under xvfb-run and looks for its
# windows, then purges it and compares the root with the one it started from.
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
[ "$(id -u)" -eq 0 ] || exec sudo -- "$(realpath "$0")" "$deb"

root=$(mktemp -d /var/tmp/virbo-check.XXXXXX)
log=$(mktemp /var/tmp/virbo-check-log.XXXXXX)
mounts=()
# What is still running inside the root (the program, Xvfb) keeps its /dev busy.
stop_processes_in_root() {
  local signal p pids
  for signal in TERM TERM TERM KILL; do
    pids=$(for p in /proc/[0-9]*; do
      if [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ]; then echo "${p#/proc/}"; fi
    done)
    [ -n "$pids" ] || return 0
    kill -s "$signal" $pids 2>/dev/null || true
    sleep 1
  done
}
cleanup() {
  local i
  set +e # every step of the clean-up is tried
  stop_processes_in_root
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" || echo "package-check: cannot unmount ${mounts[i]}" >&2
  done
  # Nothing is removed while anything is still mounted inside the root.
  if findmnt -rn -o TARGET | grep -q "^$root\(/\|$\)"; then
    echo "package-check: $root still has mounts, left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
  rm -f "$log"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

quietly() { "$@" >"$log" 2>&1 || { cat "$log" >&2; return 1; }; }
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
mount_in_root() { mount "$@" && mounts+=("${*: -1}"); }
# Every name in the root but the state and caches of apt and dpkg, logs and temporary files.
snapshot() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./run \
    -o -path ./tmp -o -path ./var/tmp -o -path ./var/cache -o -path ./var/log \
    -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune -o -print | sort)
}

# The same archive the machine itself uses.
mirror=$(apt-cache policy | awk '$3 == "bookworm/main" && $4 == "amd64" { print $2; exit }')
echo "== debootstrap --variant=minbase bookworm"
cache="$(dirname "$deb")/debootstrap-cache"
mkdir -p "$cache"
quietly debootstrap --variant=minbase --cache-dir="$cache" bookworm "$root" ${mirror:+"$mirror"}
mount_in_root -t proc proc "$root/proc"
mount_in_root --bind /dev "$root/dev"
mount_in_root --bind /dev/pts "$root/dev/pts"
quietly in_root apt-get update
before=$(snapshot)

name=$(basename "$deb")
echo "== apt-get install --no-install-recommends ./$name"
cp "$deb" "$root/tmp/$name"
in_root sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$name" >"$log" 2>&1 ||
  { cat "$log" >&2; exit 1; }
grep -E '^[0-9]+ upgraded' "$log"
rm "$root/tmp/$name"
files=$(in_root dpkg -L virbo)

echo "== what the program loads without linking it"
plugin=$(in_root find /usr/lib -name libqxcb.so)
if in_root ldd /usr/bin/virbo "$plugin" | grep 'not found'; then exit 1; fi
echo "libraries of virbo and of $plugin: all found"
for family in "Liberation Sans" "Liberation Serif" "DejaVu Sans" "DejaVu Serif"; do
  found=$(in_root fc-match -f '%{family}' "$family")
  [ "$found" = "$family" ] || { echo "font $family: got $found" >&2; exit 1; }
  echo "font $family: $(in_root fc-match -f '%{file}' "$family")"
done

echo "== the program under xvfb-run"
quietly in_root apt-get install -y -q --no-install-recommends xvfb xauth x11-utils
# The root shares the machine's abstract X sockets: take a display number nobody else holds.
display=200
while grep -q "@/tmp/.X11-unix/X$display\$" /proc/net/unix; do display=$((display + 1)); done
cp "$here/show-windows.sh" "$root/tmp/show-windows.sh"
in_root xvfb-run -n "$display" -s "-screen 0 1280x1024x24 -nolisten tcp" \
  sh /tmp/show-windows.sh
rm "$root/tmp/show-windows.sh"

echo "== apt-get purge virbo"
quietly in_root apt-get purge -y -q virbo
if in_root dpkg-query -W virbo 2>/dev/null; then echo "virbo still known to dpkg" >&2; exit 1; fi
left=$(while read -r f; do [ -d "$root$f" ] || [ ! -e "$root$f" ] || echo "$f"; done <<<"$files")
[ -z "$left" ] || { echo "left behind: $left" >&2; exit 1; }
echo "every file of the package is gone"
quietly in_root apt-get purge -y -q xvfb xauth x11-utils
quietly in_root apt-get autoremove --purge -y -q
after=$(snapshot)
if ! diff <(echo "$before") <(echo "$after"); then
  echo "the root differs from the one before the install" >&2
  exit 1
fi
echo "with what it pulled in purged too, the root is as before the install"
