#!/usr/bin/env bash
# Installs what building, running and testing need (Debian 12); quick when everything is there
# already.
#   setup.sh            every set below: what the tests, the benchmarks and the release need
#   setup.sh SET...     only these sets:
#     run       the x86_64 programs built and run under Wine (scripts/run.sh)
#     release   the shipped i686 programs built and packed: the zip and the Windows Installer
#               package (scripts/release.sh)
#     sign      their Authenticode signature (scripts/sign.sh, when given a certificate)
#     test      what the tests and the benchmarks add to the others
set -euo pipefail

# Each set's packages. Configuring a Windows preset configures its tests too, so `run` needs
# GoogleTest's sources even to build the programs alone; x11-utils gives xdpyinfo, with which
# wine-env.sh waits until its Xvfb answers. In `release`, binutils gives strings, which reads the
# programs' version resources, xxd looks for a byte-order mark, and python3 checks the package's
# tables (check-msi.py). In `test`, Chromium with its fonts and python3 render the year page and
# check its screenshot (fonts-ipafont-gothic: in Japanese too, where a missing CJK font draws
# boxes), imagemagick takes the screenshot of SaverPlanEdit's window (import), and openssl makes
# the certificate the package's test signs with.
declare -A sets=(
  [run]="cmake ninja-build googletest g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
    wine wine64 xvfb xauth locales x11-utils"
  [release]="cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686 binutils
    zip unzip xxd wixl msitools python3"
  [sign]="osslsigncode"
  [test]="g++ clang libclang-rt-14-dev clang-format libbenchmark-dev hyperfine
    chromium fonts-dejavu-core python3 fonts-ipafont-gothic imagemagick openssl"
)
chosen=("$@")
((${#chosen[@]})) || chosen=(run release sign test)

packages=()
declare -A listed=()
for set in "${chosen[@]}"; do
  [ -n "${sets[$set]:-}" ] || { echo "setup: no set $set (run release sign test)" >&2; exit 2; }
  for package in ${sets[$set]}; do
    [ -n "${listed[$package]:-}" ] || packages+=("$package")
    listed[$package]=1
  done
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  # wine32 is left out on purpose: this host runs no 32-bit programs, and with it installed
  # /usr/bin/wine would pick the 32-bit loader.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine takes the ANSI code page from the Unix locale. The Japanese one (code page 932) also needs
# the locale generated, or Wine cannot name files outside ASCII.
if [ -n "${listed[locales]:-}" ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
