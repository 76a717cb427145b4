#!/usr/bin/env bash
# Installs what is missing, builds the Linux and the Windows build and runs every test: unit
# tests, the real Linux binary under Xvfb, under real window managers and on Wayland, the unit
# tests and the real .exe under Wine.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/deps.sh"
qm_install $QM_PKGS_BUILD $QM_PKGS_X11 $QM_PKGS_DESKTOP $QM_PKGS_WINDOWS $QM_PKGS_PACKAGE || exit 1

jobs="$(nproc)"
status=0
passed=0
failed=0

run_ctest() {
    local build="$1"
    local log="$build/ctest.log"
    (cd "$build" && ctest --output-on-failure -j1 --timeout 300) 2>&1 | tee "$log"
    local rc=${PIPESTATUS[0]}
    local line
    line="$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)"
    if [ -n "$line" ]; then
        local total bad
        total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")"
        bad="$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' <<<"$line")"
        passed=$((passed + total - bad))
        failed=$((failed + bad))
    fi
    [ "$rc" -eq 0 ] || status=1
}

# Warnings are errors here: a new warning fails the test command, never a plain build.
build_tree() {
    local build="$1"
    shift
    cmake -S "$root" -B "$build" -DQM_WARNINGS_AS_ERRORS=ON "$@" || return 1
    cmake --build "$build" -j"$jobs" || return 1
}

echo "== Linux build"
if build_tree "$root/build-test-linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo; then
    run_ctest "$root/build-test-linux"
else
    status=1
    failed=$((failed + 1))
fi

echo "== Windows build (MinGW-w64, tests under Wine)"
if build_tree "$root/build-test-windows" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"; then
    run_ctest "$root/build-test-windows"
else
    status=1
    failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
exit "$status"
