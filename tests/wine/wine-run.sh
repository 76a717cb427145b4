#!/bin/sh
# Runs a cross-built Windows program under Wine; the emulator of the MinGW build.
#   wine-run.sh program.exe [arguments...]
# The Wine prefix lives in the build tree (the nearest folder above the program holding
# CMakeCache.txt), unless WINEPREFIX is set. It is initialised once, under a lock, so parallel
# tests share one prefix.
set -eu

program=$1

if [ -z "${WINEPREFIX:-}" ]; then
    dir=$(cd "$(dirname "$program")" && pwd)
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
    [ "$dir" = / ] && dir=$(cd "$(dirname "$program")" && pwd)
    WINEPREFIX=$dir/wineprefix
fi
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko installer dialogs: the programs need neither.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

# A 64-bit program needs only the 64-bit loader; Debian's `wine` wrapper would try the 32-bit
# one first wherever wine32 is installed.
if [ -x /usr/lib/wine/wine64 ]; then
    loader=/usr/lib/wine/wine64
elif command -v wine64 >/dev/null 2>&1; then
    loader=$(command -v wine64)
else
    loader=$(command -v wine)
fi
export WINELOADER="$loader"

if [ ! -f "$WINEPREFIX/.initialised" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.initialised" ]; then
            DISPLAY= timeout 300 "$loader" wineboot --init >/dev/null 2>&1
            timeout 60 wineserver -w
            touch "$WINEPREFIX/.initialised"
        fi
    ) 9>"$WINEPREFIX.lock"
fi

# A Wine start with no server running costs seconds; a server that outlives its last client by
# a little keeps a run of tests fast, and still ends by itself. The prefix's system processes
# live as long as the server: they are started here, away from our output, so that they hold
# no pipe of the caller open (a test runner would wait for it).
if wineserver -p30 >/dev/null 2>&1; then
    "$loader" wineboot >/dev/null 2>&1 </dev/null || true
fi

exec "$loader" "$@"
