#!/usr/bin/env bash
# A 32-bit Wine for the shipped i686 programs. This host runs no 32-bit code, so Debian bookworm's
# 32-bit Wine runs under trixie's user-mode emulator (qemu-i386). Both are downloaded with a
# private apt configuration (never the system's sources, state or Wine) and unpacked into a cache
# outside the work tree, so only the first run downloads anything.
#
# Idempotent; scripts/wine32 then runs a 32-bit Windows program, and its path is the last line
# this prints. Stops with one line saying what could not be had, and why.
#
# Safe beside a second run (a release and a test run started together): one set-up at a time
# holds the lock on wine32/.lock in the cache, the other waits and then finds the cache ready; the
# Wine is made in a folder of its own beside root32 and renamed into place whole, its stamp
# .ready written last, so no run sees half a cache or spoils one in use.
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/cache-dir.sh"
source "$here/lock.sh"
source "$here/on-exit.sh"
cache=$saverplan_cache/wine32
root=$cache/root32
# What a ready cache is made of; a change of it makes the cache again. The stamp of a ready cache
# is this line, then the package, version and architecture of each package it unpacked.
wanted="qemu-user from trixie + wine32:i386 from bookworm, layout 2"

wine32_fail() {
  echo "wine32-env: $*" >&2
  exit 1
}

wine32_apt() {  # a private apt: NAME (its folder), ARCH, SUITE, then apt-get's arguments
  local name=$1 arch=$2 suite=$3
  shift 3
  local dir=$cache/apt-$name
  "${APT_GET:-apt-get}" -q -o Dir::Etc="$dir/etc" -o Dir::Etc::sourcelist="$dir/etc/sources.list" \
    -o Dir::Etc::sourceparts=- -o Dir::Etc::preferencesparts=- -o Dir::Etc::parts=- \
    -o Dir::State="$dir/state" -o Dir::State::status="$dir/state/status" \
    -o Dir::Cache="$dir/cache" -o APT::Architecture="$arch" -o APT::Architectures="$arch" \
    -o Debug::NoLocking=1 -o APT::Sandbox::User=root "$@"
}

wine32_apt_prepare() {  # NAME ARCH SUITE MIRROR
  local dir=$cache/apt-$1
  mkdir -p "$dir/etc" "$dir/state/lists/partial" "$dir/cache/archives/partial"
  : >"$dir/state/status"
  # The system's own keyring: every list downloaded is checked against Debian's archive keys.
  echo "deb [arch=$2 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $4 $3 main" \
    >"$dir/etc/sources.list"
  wine32_apt "$1" "$2" "$3" update >"$dir/update.log" 2>&1 ||
    wine32_fail "cannot read Debian's $3 package lists from $4 (see $dir/update.log)"
}

wine32_ready() {
  [ "$(head -n 1 "$root/.ready" 2>/dev/null)" = "$wanted" ]
}

# Run holding the cache's lock: makes the Wine unless the run that held the lock before made it.
wine32_setup() {
  wine32_ready && return 0
  command -v dpkg-deb >/dev/null || wine32_fail "dpkg-deb is missing: this needs a Debian host"
  [ -x /usr/lib/wine/wineserver64 ] ||
    wine32_fail "/usr/lib/wine/wineserver64 is missing: install Wine 8 first (scripts/setup.sh)"
  # The mirror the system itself uses.
  local mirror
  mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
    grep -v security | head -n 1)
  [ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\?\(http[^ ]*\) .*/\2/p' \
    /etc/apt/sources.list 2>/dev/null | grep -v security | head -n 1)
  [ -n "$mirror" ] || wine32_fail "no Debian mirror found in the system's apt sources"

  echo "== Setting up a 32-bit Wine in $cache (once; about 220 MB)"
  # What a run that was stopped left behind; no other set-up runs while this one holds the lock.
  rm -rf "$root.new" "$cache"/root32.new.* "$cache"/root32.old.*
  wine32_apt_prepare trixie amd64 trixie "$mirror"
  wine32_apt_prepare bookworm i386 bookworm "$mirror"
  # bookworm's own qemu (7.2) ignores MAP_FIXED_NOREPLACE and Wine then retries its memory
  # reservations for minutes; trixie's qemu 10 answers as Linux does. Its qemu-user holds a
  # static qemu-i386, so none of its dependencies is needed.
  (cd "$cache/apt-trixie/cache/archives" && wine32_apt trixie amd64 trixie download qemu-user \
    >../../download.log 2>&1) || wine32_fail "cannot download trixie's qemu-user from $mirror"
  wine32_apt bookworm i386 bookworm install -y --download-only --no-install-recommends \
    wine32:i386 >"$cache/apt-bookworm/download.log" 2>&1 ||
    wine32_fail "cannot download bookworm's wine32 for i386 from $mirror (see $cache/apt-bookworm/download.log)"

  local stage
  stage=$(mktemp -d "$cache/root32.new.XXXXXX")
  on_exit "rm -rf '$stage'"
  local package version unpacked=()
  for package in "$cache"/apt-trixie/cache/archives/qemu-user_*.deb \
    "$cache"/apt-bookworm/cache/archives/*.deb; do
    dpkg-deb -x "$package" "$stage" || wine32_fail "cannot unpack $package"
    # The version the mirror gave, not the one asked for: read from the package itself.
    version=$(dpkg-deb --show --showformat='${Package} ${Version} ${Architecture}' "$package") ||
      wine32_fail "cannot read the version of $package"
    unpacked+=("$version")
  done
  [ -x "$stage/usr/bin/qemu-i386" ] || wine32_fail "trixie's qemu-user holds no qemu-i386"
  [ -x "$stage/usr/lib/wine/wine" ] || wine32_fail "bookworm's wine32 holds no usr/lib/wine/wine"

  # What libwine's install script would do: zlib1.dll marked as one of Wine's built-in DLLs.
  local arch from to
  for arch in i686:i386 x86_64:x86_64; do
    from=$stage/usr/${arch%%:*}-w64-mingw32/lib/zlib1.dll
    to=$stage/usr/lib/i386-linux-gnu/wine/${arch##*:}-windows
    [ -f "$from" ] && [ -d "$to" ] || continue
    cp "$from" "$to/zlib1.dll"
    printf 'Wine builtin DLL\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' |
      dd of="$to/zlib1.dll" bs=1 seek=64 conv=notrunc status=none
  done
  # The emulated loader must read the libraries of root32, not the host's cache.
  mkdir -p "$stage/etc"
  echo 'include /etc/ld.so.conf.d/*.conf' >"$stage/etc/ld.so.conf"
  ldconfig -r "$stage" || wine32_fail "ldconfig -r $stage failed"
  # Wine starts every process through its preloader, which Debian does not ship; the emulator
  # takes its place, from root32, where the folder is about to be. The host's wineserver (the same
  # Wine 8.0) serves the 32-bit prefix.
  cat >"$stage/usr/lib/wine/wine-preloader" <<EOF
#!/bin/sh
exec "$root/usr/bin/qemu-i386" -L "$root" "\$@"
EOF
  chmod +x "$stage/usr/lib/wine/wine-preloader"
  ln -sf /usr/lib/wine/wineserver64 "$stage/usr/lib/wine/wineserver"
  printf '%s\n' "$wanted" "${unpacked[@]}" >"$stage/.ready"
  # A cache of another layout goes aside first: renaming the whole folder onto a free name is the
  # one step that puts the new one in place.
  local old=""
  if [ -e "$root" ]; then
    old=$(mktemp -u "$cache/root32.old.XXXXXX")
    mv -T "$root" "$old" || wine32_fail "cannot move the old $root aside"
  fi
  mv -T "$stage" "$root" || wine32_fail "cannot move the new 32-bit Wine to $root"
  [ -z "$old" ] || rm -rf "$old"
  echo "== 32-bit Wine ready ($(du -sh "$cache" | cut -f1) in $cache):" \
    "$(tail -n +2 "$root/.ready" | grep -E '^(qemu-user|wine32) ' | paste -sd ',')"
}

if [ "${1:-}" = --locked ]; then
  wine32_setup
  exit
fi
if ! wine32_ready; then
  mkdir -p "$cache"
  locked "$cache/.lock" "set-up of the 32-bit Wine in $cache" bash "${BASH_SOURCE[0]}" --locked
fi
echo "$(cd "$here" && pwd)/wine32"
