#!/usr/bin/env bash
# Installs what building and testing need (Debian 12); quick when everything is there already.
#   setup.sh        everything the tests, the benchmarks and the release need
#   setup.sh run    only what building the programs and running them under Wine needs
set -euo pipefail

packages=(
  cmake ninja-build
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth locales
  x11-utils  # xdpyinfo: wine-env.sh waits until its Xvfb answers
)
if [ "${1:-}" != run ]; then
  packages+=(
    g++ clang libclang-rt-14-dev clang-format googletest libbenchmark-dev hyperfine zip unzip
    chromium fonts-dejavu-core python3  # the year page rendered and its screenshot checked
    fonts-ipafont-gothic                # ... in Japanese too: without a CJK font, boxes
    imagemagick                         # the screenshot of SaverPlanEdit's window (import)
    wixl msitools osslsigncode openssl  # the Windows Installer package, its signature and test
  )
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  # wine32 is left out on purpose: this host runs no 32-bit programs, and with it installed
  # /usr/bin/wine would pick the 32-bit loader.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine takes the ANSI code page from the Unix locale. The Japanese one (code page 932) also needs
# the locale generated, or Wine cannot name files outside ASCII.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
fi
