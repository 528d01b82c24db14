#!/usr/bin/env bash
# Sets up, builds and runs the TK3 kit on a Debian machine.
#   ./kit.sh start [PROGRAMM] [options]  install what is missing, build, start quarzo
#                                      (or lumbra: ./kit.sh start lumbra)
#   ./kit.sh test                      install what is missing, build, run every test
#   ./kit.sh paket                     install what is missing, build the Debian package
#                                      build/tk3-lernpaket_<version>_<arch>.deb
#   ./kit.sh bench                     build and run the benchmarks (they print figures)
# Packages are installed with apt-get (as root, or through sudo) only when missing.
set -euo pipefail
cd "$(dirname "$0")"

PAKETE=(cmake make g++ qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools
        qt6-l10n-tools fonts-liberation2 libtomlplusplus-dev)
# Only for the tests: the validators of the launchers and the metainfo, lintian for the
# Debian package, pdftotext for the tutorial's page layout.
TEST_PAKETE=(desktop-file-utils appstream lintian poppler-utils)
# For the package: dpkg-shlibdeps finds the libraries it depends on.
PAKET_PAKETE=(dpkg-dev)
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

# Configures and builds the targets named, or everything.
bauen() {
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TK3_CMAKE_OPTIONEN:-}
  local ziele=()
  [ $# -gt 0 ] && ziele=(--target "$@")
  cmake --build "$BUILD" -j "$(nproc)" "${ziele[@]}"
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
    # Only the program with its documents: no tests, fuzz targets or benchmarks.
    ziele=("$programm" hilfe tutorium beispiele)
    [ "$programm" = lumbra ] && ziele+=(mikrocode_dat)
    bauen "${ziele[@]}"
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
  paket)
    pakete_installieren "${PAKET_PAKETE[@]}"
    bauen auslieferung
    # One package in the folder, so that "apt install ./build/tk3-lernpaket_*.deb" names it alone.
    rm -f "$BUILD"/tk3-lernpaket_*.deb
    (cd "$BUILD" && cpack -G DEB)
    ls "$BUILD"/*.deb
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
    echo "Aufruf: $0 start [quarzo|lumbra]|test|paket|bench" >&2
    exit 2
    ;;
esac
