#!/bin/sh
# Runs the fuzz targets one after another on one core:
#   fuzz/laufen.sh BUILD [RUNS] [TARGET...]
# BUILD is a build folder configured with -DTK3_FUZZ=ON (clang); RUNS the executions per
# target (default 10000000); the targets default to all six. Each target starts from
# its seed corpus in fuzz/corpus/TARGET and keeps what it finds in BUILD/fuzz/korpus/TARGET;
# its log goes to BUILD/fuzz/logs/TARGET.log, a finding to BUILD/fuzz/befunde/. A finding
# ends that target's run (exit status of libFuzzer in the log) and the next one starts.
set -u
build=${1:?"Aufruf: fuzz/laufen.sh BUILD [RUNS] [ZIEL...]"}
shift
runs=${1:-10000000}
[ $# -gt 0 ] && shift
ziele=${*:-"ramdatei zahlen assembler mikrocode versionsblock maschine aufgabe"}
quellen=$(cd "$(dirname "$0")" && pwd)

# The sanitizers' bookkeeping would cost more than the targets themselves: a smaller
# quarantine for freed memory, no filling of new memory, and allocation stacks of two
# frames. Longer ones are walked by frame pointers into the Qt libraries, which are built
# without them: the walk reads arbitrary stack words as return addresses, every run adds
# "new" stacks to the sanitizer's store and the process grows until the memory limit ends
# it, with no leak in the program. A finding is replayed with the default options for
# its full stacks: build-fuzz/fuzz/fuzz_NAME FILE.
ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16:malloc_context_size=2:max_malloc_fill_size=0}
export ASAN_OPTIONS

laenge() {
    case $1 in
        zahlen) echo 64 ;;
        ramdatei | maschine) echo 2048 ;;
        assembler | versionsblock | aufgabe) echo 4096 ;;
        mikrocode) echo 16384 ;; # the shipped microcode is about 12 KB
    esac
}

mkdir -p "$build/fuzz/logs" "$build/fuzz/befunde"
for ziel in $ziele; do
    programm="$build/fuzz/fuzz_$ziel"
    if [ ! -x "$programm" ]; then
        echo "$programm fehlt: cmake --build $build --target fuzzziele" >&2
        exit 1
    fi
    mkdir -p "$build/fuzz/korpus/$ziel"
    set -- -runs="$runs" -rss_limit_mb=512 -timeout=1 -max_len="$(laenge "$ziel")" \
        -print_final_stats=1 -artifact_prefix="$build/fuzz/befunde/$ziel-"
    [ -f "$quellen/$ziel.dict" ] && set -- "$@" -dict="$quellen/$ziel.dict"
    echo "$(date '+%F %T') $ziel: $*" | tee -a "$build/fuzz/logs/laeufe.txt"
    beginn=$(date +%s)
    "$programm" "$@" "$build/fuzz/korpus/$ziel" "$quellen/corpus/$ziel" > "$build/fuzz/logs/$ziel.log" 2>&1
    status=$?
    echo "$(date '+%F %T') $ziel: Status $status nach $(( $(date +%s) - beginn )) s" | tee -a "$build/fuzz/logs/laeufe.txt"
done
