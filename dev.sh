#!/usr/bin/env bash
# Sets up what is missing on a Debian machine, builds, and plays or tests.
#   ./dev.sh play        build the game (not the tests) and start it
#   ./dev.sh test        build (warnings are errors) and run every test, then
#                        again under the address and undefined-behaviour sanitizers
#   ./dev.sh screenshot  build and save screenshots of the main window to shots/
#   ./dev.sh benchmark   build and run the benchmark (arguments after it go to
#                        the benchmark: ./dev.sh benchmark --help)
#   ./dev.sh a11y        build and play a whole two-player game, then a whole game
#                        against a computer seat with the coach open, under the
#                        Orca screen reader on a virtual display (one the X
#                        server finds free), checking what Orca says; its speech goes
#                        to build/orca-speech.log and build/orca-computer-speech.log
#   ./dev.sh package     build the Debian package build-deb/tarno_<version>_<arch>.deb
#                        (install it with: sudo apt install ./build-deb/tarno_*.deb)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake qt6-base-dev qt6-l10n-tools qt6-translations-l10n libqt6sql6-sqlite libsqlite3-dev fonts-liberation2)
EXTRA=()
# What the screen reader test needs: a virtual display, a window manager,
# the accessibility bus, Orca, speech-dispatcher and key presses.
A11Y=(xvfb openbox at-spi2-core dbus dbus-x11 orca speech-dispatcher python3 xdotool)
# What making the Debian package needs, and what the package test checks it with.
PACKAGE=(dpkg-dev file gzip)
PACKAGE_CHECK=(appstream desktop-file-utils man-db groff-base lintian)
case "${1:-play}" in
  screenshot) EXTRA=() ;;
  benchmark) EXTRA=(valgrind) ;;
  test) EXTRA=("${A11Y[@]}" "${PACKAGE[@]}" "${PACKAGE_CHECK[@]}") ;;
  a11y) EXTRA=("${A11Y[@]}") ;;
  package) EXTRA=("${PACKAGE[@]}") ;;
esac

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "${EXTRA[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() { # build dir, extra cmake options...; builds the targets in $targets, or all
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$dir" -j"$jobs" ${targets:+--target $targets}
}
targets=

# CTest says only "Skipped" (and nothing for a case a test program skips
# itself): each test's own SKIP lines, from the log of the run just made.
skip_reasons() { # build dir
  local log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; next }
       /^Output:$/ { out = 1; next }
       /^<end of output>$/ { out = 0; next }
       out && /^SKIP/ { print "  " name ": " $0 }' "$log" | sort >"$1/skip-reasons.txt"
  if [ -s "$1/skip-reasons.txt" ]; then
    echo "Skipped in $1, and why:"
    cat "$1/skip-reasons.txt"
  fi
}

install_missing
case "${1:-play}" in
  play)
    # Only what the game needs: the program and its data file, not the tests.
    targets="tarno tarno_data_file"
    build build
    exec ./build/tarno
    ;;
  test)
    build build -DTARNO_WERROR=ON
    status=0
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j"$jobs") || status=$?
    skip_reasons build
    [ "$status" -eq 0 ] || exit "$status"
    # The same tests once more under the address and undefined-behaviour
    # sanitizers; any report fails the run.
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTARNO_SANITIZE=ON -DTARNO_WERROR=ON
    (cd build-sanitize && QT_QPA_PLATFORM=offscreen \
      ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1 \
      UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      ctest --output-on-failure --no-tests=error -j"$jobs") || status=$?
    skip_reasons build-sanitize
    exit "$status"
    ;;
  screenshot)
    build build
    mkdir -p shots
    ./build/tarno_screenshots shots
    echo "Screenshots in shots/"
    ;;
  benchmark)
    build build
    shift
    exec ./build/tarno_benchmark "$@"
    ;;
  a11y)
    build build
    python3 tests/a11y/orca_game.py build --log build/orca-speech.log
    python3 tests/a11y/orca_game.py build --scenario computer --animate --log build/orca-computer-speech.log
    ;;
  package)
    # Laid out as a system package, in a build directory of its own; only
    # what the package holds is built.
    cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNO_SYSTEM_INSTALL=ON \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
    cmake --build build-deb -j"$jobs" --target tarno tarno_data_file tarno_package_docs
    (cd build-deb && cpack -G DEB)
    ;;
  *)
    echo "usage: $0 play|test|screenshot|benchmark|a11y|package" >&2
    exit 2
    ;;
esac
