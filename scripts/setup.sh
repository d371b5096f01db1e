#!/usr/bin/env bash
# Installs what building, running and testing need (Debian 12); quick when everything is there
# already.
#   setup.sh            every set below: what the tests, the benchmarks and the release need
#   setup.sh SET...     only these sets:
#     run       the x86_64 programs built and run under Wine (scripts/run.sh)
#     release   the shipped i686 programs built and packed: the zip and the Windows Installer
#               package (scripts/release.sh)
#     sign      their Authenticode signature (scripts/sign.sh, when given a certificate)
#     native    the native tests and the fuzzers (clang, GCC) and the formatting check
#     page      pictures checked and kept: the year page in Chromium, SaverPlanEdit's window
#     wine      what the Windows builds' tests add to `run` (the win32 suite also needs `release`
#               and `sign`)
#     bench     the benchmarks' own
#     test      what the tests and the benchmarks add to the others: native, page, wine, bench
# scripts/test.sh asks for the sets of the suites it runs.
# Two runs at once (a release beside a test run) install one after the other: the second waits for
# the first's lock, then finds what it installed.
set -euo pipefail
here=$(dirname "$0")
source "$here/cache-dir.sh"
source "$here/lock.sh"

# Each set's packages. Configuring a Windows preset configures its tests too, so `run` needs
# GoogleTest's sources even to build the programs alone; x11-utils gives xdpyinfo, with which
# wine-env.sh waits until its Xvfb answers, and xwininfo, with which editor-shot.sh waits for the
# window. In `release`, binutils gives strings, which reads the programs' version resources, xxd
# looks for a byte-order mark, and python3 checks the package's tables (check-msi.py). In `page`,
# Chromium with its fonts and python3 render the year page and check its screenshot
# (fonts-ipafont-gothic: in Japanese too, where a missing CJK font draws boxes), and imagemagick
# takes the screenshot of SaverPlanEdit's window (import). In `wine`, xmllint (libxml2-utils) holds
# the task's XML to its schema, and openssl makes the certificate the package's test signs with.
declare -A sets=(
  [run]="cmake ninja-build googletest g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
    wine wine64 xvfb xauth locales x11-utils"
  [release]="cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686 binutils
    zip unzip xxd wixl msitools python3"
  [sign]="osslsigncode"
  [native]="cmake ninja-build googletest g++ clang libclang-rt-14-dev clang-format"
  [page]="chromium fonts-dejavu-core python3 fonts-ipafont-gothic imagemagick"
  [wine]="libxml2-utils openssl"
  [bench]="libbenchmark-dev hyperfine"
)
sets[test]="${sets[native]} ${sets[page]} ${sets[wine]} ${sets[bench]}"
all_sets="run release sign native page wine bench test"
chosen=("$@")
((${#chosen[@]})) || chosen=(run release sign test)

packages=()
declare -A listed=()
for set in "${chosen[@]}"; do
  [ -n "${sets[$set]:-}" ] || { echo "setup: no set $set ($all_sets)" >&2; exit 2; }
  for package in ${sets[$set]}; do
    [ -n "${listed[$package]:-}" ] || packages+=("$package")
    listed[$package]=1
  done
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
# Wine takes the ANSI code page from the Unix locale. The Japanese one (code page 932) also needs
# the locale generated, or Wine cannot name files outside ASCII.
locale_missing=""
if [ -n "${listed[locales]:-}" ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  locale_missing=1
fi
((${#missing[@]})) || [ -n "$locale_missing" ] || exit 0

# Anything to install is installed by one run at a time: this one again, holding the lock, looks
# for what is missing once more.
rerun_locked "$saverplan_cache/setup.lock" "installation of packages" "$0" "$@"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  # apt-get update never waits for the lock of the package lists that another apt-get holds (its
  # install waits for dpkg's lock, as told below): it is tried again for up to 10 minutes.
  update_log=$(mktemp /tmp/saverplan-apt-update.XXXXXX)
  for attempt in $(seq 60); do
    $sudo apt-get update -qq 2>"$update_log" && break
    if [ "$attempt" -eq 60 ] || ! grep -q 'Could not get lock' "$update_log"; then
      cat "$update_log" >&2
      rm -f "$update_log"
      exit 1
    fi
    [ "$attempt" -gt 1 ] || echo "Waiting for another apt-get to finish with the package lists" >&2
    sleep 10
  done
  rm -f "$update_log"
  # wine32 is left out on purpose: this host runs no 32-bit programs, and with it installed
  # /usr/bin/wine would pick the 32-bit loader.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi
if [ -n "$locale_missing" ]; then
  $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
