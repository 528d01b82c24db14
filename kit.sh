#!/usr/bin/env bash
# Sets up, builds and runs the TK3 kit on a Debian machine.
#   ./kit.sh start [PROGRAMM] [options]  install what is missing, build, start quarzo
#                                      (or lumbra: ./kit.sh start lumbra)
#   ./kit.sh test                      install what is missing, build, run every test
#   ./kit.sh bench                     build and run the benchmarks (they print figures)
# Packages are installed with apt-get (as root, or through sudo) only when missing.
set -euo pipefail
cd "$(dirname "$0")"

PAKETE=(cmake make g++ qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools
        qt6-l10n-tools fonts-liberation2)
# Only for the tests: the validators of the launchers and the metainfo.
TEST_PAKETE=(desktop-file-utils appstream)
BUILD=${TK3_BUILD:-build}

pakete_installieren() {
  local fehlend=()
  for p in "${PAKETE[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  echo "Installiere: ${fehlend[*]}"
  local als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq "${fehlend[@]}"
}

bauen() {
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TK3_CMAKE_OPTIONEN:-}
  cmake --build "$BUILD" -j "$(nproc)"
}

aktion=${1:-start}
[ $# -gt 0 ] && shift
case "$aktion" in
  start)
    # An optional program name first; anything else is an option of quarzo.
    programm=quarzo
    case "${1:-}" in
      quarzo|lumbra) programm=$1; shift ;;
    esac
    pakete_installieren
    bauen
    if [ -x "$BUILD/bin/$programm" ]; then
      exec "$BUILD/bin/$programm" "$@"
    fi
    exec "$BUILD/bin/tk3" --help
    ;;
  test)
    pakete_installieren "${TEST_PAKETE[@]}"
    bauen
    cd "$BUILD"
    exec ctest --output-on-failure -j "$(nproc)"
    ;;
  bench)
    pakete_installieren
    bauen
    for b in "$BUILD"/bench/*; do
      [ -x "$b" ] && [ -f "$b" ] || continue
      echo "== $(basename "$b")"
      "$b"
    done
    ;;
  *)
    echo "Aufruf: $0 start [quarzo|lumbra]|test|bench" >&2
    exit 2
    ;;
esac
