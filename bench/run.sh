#!/usr/bin/env bash
# Measures what the widget costs and prints every figure and ratio:
#   per sample      one readout tick on the headless backend, beside one bare pread of
#                   /proc/meminfo; FormatTwoDecimals alone
#   endurance       ten million ticks and a thousand fade cycles under ASan, LSan and UBSan
#   whole program   CPU time of the real widget and of the X server under Xvfb with
#                   picom --backend xrender, beside Debian's conky showing the same figures at
#                   the same 10 ms interval, both at the same time, each on a display of its own;
#                   the Windows build under Wine beside them, where it can be cross-built; in
#                   the changing run, the put floor beside them too: a bare X client that samples
#                   as the floor does and puts three small areas at 50 Hz, the least that showing
#                   new figures costs on this display (bench/put_floor.cpp)
#   fade-in         wall time of the start-up fade, from the X server's timestamps
#   memory          private memory and RSS of the widget and of conky, after a warm-up minute and
#                   every minute after it
# Each target is printed as a figure measured in this one run, so that the load of the machine
# weighs on both sides of a ratio alike. CPU time is the scheduler's own count in nanoseconds
# (/proc/<pid>/task/*/schedstat), not the 10 ms ticks of /proc/<pid>/stat, which a program
# waking every 10 ms can alias with.
#
# Usage: bash bench/run.sh [--memory-seconds N] [--cpu-seconds N] [--rounds N] [--quick]
#   --memory-seconds  how long the memory check runs after its warm-up minute (default 600)
#   --cpu-seconds     the CPU window of each whole-program run (default 10)
#   --rounds          how many times the whole-program runs are made; each figure is the sum
#                     over all rounds (default 3)
#   --quick           only the fade-in and the whole-program runs (no per-sample benchmarks,
#                     endurance or memory run), for comparing two builds
#   --widget PATH     measure this Linux binary instead of the one built here
#   --baseline PATH   measure this Linux binary too, beside the widget in every run, so that two
#                     builds are compared under the same load (its figures are printed, not judged)
# The defaults take about 20 minutes after the build. Exits non-zero only when a measurement
# could not be made or the endurance run failed; a missed target is reported, not an error.
# Instructions per tick, which other load cannot disturb: bash bench/instructions.sh.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
memory_seconds=600
cpu_seconds=10
rounds=3
warmup_seconds=3
quick=0
widget_override=""
baseline=""

while [ $# -gt 0 ]; do
    case "$1" in
        --memory-seconds) memory_seconds="$2"; shift 2 ;;
        --cpu-seconds) cpu_seconds="$2"; shift 2 ;;
        --rounds) rounds="$2"; shift 2 ;;
        --quick) quick=1; shift ;;
        --widget) widget_override="$2"; shift 2 ;;
        --baseline) baseline="$2"; shift 2 ;;
        -h | --help) sed -n '2,30p' "$0"; exit 0 ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

. "$root/scripts/deps.sh"
qm_install $QM_PKGS_BUILD $QM_PKGS_WINDOWS libbenchmark-dev xvfb xauth picom xdotool conky-std strace \
    x11-apps util-linux at-spi2-core dbus-daemon dbus-bin

echo "== Build (Release, $build)"
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_BENCH=ON \
    -DQM_BUILD_TESTS=OFF >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j2 --target quellmark qm_bench qm_fade_watch qm_meminfo_feed \
    qm_wakeup_floor qm_put_floor endurance_test >"$build/build.log" 2>&1 || { tail -40 "$build/build.log"; exit 1; }

# The Windows build, measured under Wine beside the Linux one when it can be cross-built.
windows_build="$root/build-bench-windows"
windows_exe=""
echo "== Build (Windows, MinSizeRel, $windows_build)"
mkdir -p "$windows_build"
if cmake -S "$root" -B "$windows_build" -DCMAKE_BUILD_TYPE=MinSizeRel -DQM_BUILD_TESTS=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >"$windows_build/configure.log" 2>&1 &&
    cmake --build "$windows_build" -j2 --target quellmark >"$windows_build/build.log" 2>&1; then
    windows_exe="$windows_build/app/quellmark.exe"
else
    echo "   not built (see $windows_build/build.log): the Wine rows are left out"
fi

work="$build/bench-run"
rm -rf "$work"
mkdir -p "$work"
widget="${widget_override:-$build/app/quellmark}"
verdicts=()
failed=0

echo "Machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"

# ---- per sample -------------------------------------------------------------------------------
if [ "$quick" -eq 0 ]; then
echo
echo "== Per sample: one readout tick on the headless backend (CPU time, median of 5)"
"$build/bench/qm_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 | tee "$work/bench.txt"
verdicts+=("$(grep '^Per-sample target' "$work/bench.txt")")

# ---- endurance --------------------------------------------------------------------------------
echo
echo "== Endurance: 10,000,000 readout ticks and 1000 fade cycles under ASan + LSan + UBSan"
start=$(date +%s)
if ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/bench/endurance/endurance_test" >"$work/endurance.txt" 2>&1; then
    endurance="passed: no leak, no error, memory flat"
else
    endurance="FAILED (see $work/endurance.txt)"
    failed=1
fi
grep '^endurance:' "$work/endurance.txt" || tail -20 "$work/endurance.txt"
echo "Endurance run $endurance, in $(( $(date +%s) - start )) s"
verdicts+=("Endurance: $endurance")
fi

# ---- whole program ----------------------------------------------------------------------------
# Besides the machine's own /proc/meminfo ("live"), the measured program can be given a copy
# of it, bound over /proc/meminfo in a private mount namespace of that program alone: a copy that
# a helper rewrites every 5 ms ("changing": new figures on every tick), or a frozen one
# ("steady": every tick rewrites equal figures). That needs root; without it only "live" runs.
# The copy is bound without access times, as the real file has none: otherwise each read of a
# copy just rewritten would write its inode to the file system's journal, a cost that reading
# /proc/meminfo never has and that weighs most on the cheapest reader.
bind_copy='mount --bind "$0" /proc/meminfo && mount -o remount,bind,noatime /proc/meminfo'
frozen="$work/meminfo.frozen"
fed="$work/meminfo.fed"
cat /proc/meminfo >"$frozen"
can_bind=0
if [ "$(id -u)" -eq 0 ] && unshare -m --propagation private \
    sh -c "$bind_copy" "$frozen" 2>/dev/null; then
    can_bind=1
fi

cat >"$work/conky.conf" <<'EOF'
-- The widget's four figures and its bar, refreshed every 10 ms, in a window of its own.
conky.config = {
    out_to_x = true,
    out_to_console = false,
    own_window = true,
    own_window_type = 'normal',
    own_window_title = 'conky',
    own_window_hints = 'undecorated',
    own_window_colour = 'black',
    double_buffer = true,
    background = false,
    update_interval = 0.01,
    alignment = 'bottom_right',
    gap_x = 20,
    gap_y = 60,
    minimum_width = 328,
    minimum_height = 143,
    use_xft = true,
    font = 'DejaVu Sans:bold:size=9',
    default_color = 'white',
}
conky.text = [[
Used : $mem
Total : $memmax
${color red}$memperc%${color} ${membar 10,180}
PF : $swap/$swapmax
]]
EOF

# Time on a CPU of every thread of a process, in nanoseconds.
cpu_ns() {
    [ -n "$1" ] || { echo 0; return; }
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{t += $1} END {printf "%d", t}'
}
percent() { awk -v t="$1" -v s="$(( cpu_seconds * rounds ))" 'BEGIN {printf "%.2f", t / 1e9 / s * 100}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "n/a"}'; }
at_most() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a <= b)}'; }
# Private memory is what the process wrote itself, in memory or swapped out. Private_Clean is left
# out: it counts a library's pages as private while no other process maps them, so it falls and
# rises by megabytes as other programs on the machine start and end.
private_and_rss() {
    awk '/^Rss:/ {r = $2} /^Private_Dirty:/ {d = $2} /^Swap:/ {s = $2}
         END {print d + s, r}' "/proc/$1/smaps_rollup"
}
# Ends these children of the script and forgets them, so that the exit trap never signals a
# process id that the system may have handed to another process since.
stop() {
    local pid child kept=()
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    for child in "${children[@]}"; do
        for pid in "$@"; do [ "$child" = "$pid" ] && continue 2; done
        kept+=("$child")
    done
    children=("${kept[@]}")
}

xvfb_pid=""
picom_pid=""
display=""
children=()
cleanup() {
    stop "${children[@]}" $picom_pid $xvfb_pid
    [ -d "$work/wineprefix" ] && WINEPREFIX="$work/wineprefix" wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

start_display() {
    local number="$work/display.number"
    rm -f "$number"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number" >>"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
    [ -s "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
    display=":$(head -1 "$number")"
    DISPLAY="$display" picom --backend xrender --config /dev/null >>"$work/picom.log" 2>&1 &
    picom_pid=$!
    sleep 1
}
stop_display() {
    stop "$picom_pid" "$xvfb_pid"
    picom_pid=""
    xvfb_pid=""
}

# Samples of /proc/meminfo per second, counted from the program's system calls over 2 s.
samples_per_second() {
    timeout 2 strace -f -qq -y -e trace=openat,pread64 -o "$work/strace.txt" -p "$1" \
        >/dev/null 2>&1 || true
    local n
    n=$(grep -cE 'openat\(.*"/proc/meminfo"|pread64\([0-9]+</proc/meminfo>' "$work/strace.txt" || true)
    echo $(( n / 2 ))
}

# Whether the screen of display $1 differs between two shots a second apart.
screen_changes() {
    local a b
    a=$(DISPLAY="$1" xwd -root -silent | md5sum)
    sleep 1
    b=$(DISPLAY="$1" xwd -root -silent | md5sum)
    [ "$a" != "$b" ] && echo yes || echo no
}

declare -A cpu xcpu ccpu scpu rate shown
# The Wine server of the benchmark's own prefix, which does part of a Windows program's work.
wineprefix="$work/wineprefix"
wineserver_of() {
    [ "$1" = wine ] || return 0
    local pid
    for pid in $(pgrep wineserver || true); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$wineprefix"; then
            echo "$pid"
            return 0
        fi
    done
}

# The programs measured, by key; the floor is a bare 10 ms sleep + pread and needs no display.
declare -A pid_of xvfb_of picom_of display_of
command_of() {
    case "$1" in
        widget) command=("$widget") ;;
        baseline) command=("$baseline") ;;
        conky) command=(conky -c "$work/conky.conf") ;;
        wine) command=(env WINEPREFIX="$wineprefix" WINEDEBUG=-all "$root/tests/wine/wine-run.sh"
            "$windows_exe") ;;
        floor) command=("$build/bench/qm_wakeup_floor" $(( warmup_seconds + cpu_seconds + 60 ))) ;;
        putfloor) command=("$build/bench/qm_put_floor" $(( warmup_seconds + cpu_seconds + 60 ))) ;;
    esac
}
# launch KEY CONDITION: starts one program on a fresh display of its own.
launch() {
    local key="$1" condition="$2" source="" command
    command_of "$key"
    xvfb_of[$key]=""; picom_of[$key]=""; display_of[$key]=""
    if [ "$key" != floor ]; then
        start_display
        xvfb_of[$key]=$xvfb_pid; picom_of[$key]=$picom_pid; display_of[$key]=$display
        children+=("$xvfb_pid" "$picom_pid")
        xvfb_pid=""; picom_pid=""
    fi
    case "$condition" in
        changing | a11y) source="$fed" ;;
        steady) source="$frozen" ;;
    esac
    if [ -n "$source" ]; then
        command=(unshare -m --propagation private sh -c "$bind_copy"' && exec "$@"' \
            "$source" "${command[@]}")
    fi
    # env executes the program in its place, so the process measured stays the program.
    [ "$condition" = a11y ] && command=(env DBUS_SESSION_BUS_ADDRESS="$bus_address" "${command[@]}")
    [ "$key" = wine ] && { WINEPREFIX="$wineprefix" wineserver -k 2>/dev/null || true; }
    DISPLAY="${display_of[$key]}" "${command[@]}" >>"$work/$key.log" 2>&1 &
    pid_of[$key]=$!
    children+=("${pid_of[$key]}")
    # Wine starts its own system processes first: the window marks the end of the start.
    if [ "$key" = wine ]; then
        DISPLAY="${display_of[$key]}" timeout 120 xdotool search --sync --onlyvisible \
            --name '^Quellmark$' >/dev/null 2>&1 || true
    fi
}
# measure CONDITION KEY...: the programs named run at the same time, each on a display of its
# own, and their CPU is counted over the same window, so that whatever else loads the machine
# then weighs on each of them alike. The figures of every round are added up.
measure() {
    local condition="$1" key feed=""
    shift
    [ "$condition" = a11y ] && start_accessibility_bus
    if [ "$condition" = changing ] || [ "$condition" = a11y ]; then
        cat /proc/meminfo >"$fed"
        "$build/bench/qm_meminfo_feed" "$fed" $(( warmup_seconds + cpu_seconds + 180 )) &
        feed=$!
        children+=("$feed")
    fi
    for key in "$@"; do launch "$key" "$condition"; done
    sleep "$warmup_seconds"
    declare -A p0 x0 c0 s0 server
    for key in "$@"; do
        kill -0 "${pid_of[$key]}" 2>/dev/null || { echo "$key ($condition) did not stay up" >&2; exit 1; }
        server[$key]=$(wineserver_of "$key")
    done
    for key in "$@"; do
        p0[$key]=$(cpu_ns "${pid_of[$key]}"); x0[$key]=$(cpu_ns "${xvfb_of[$key]}")
        c0[$key]=$(cpu_ns "${picom_of[$key]}"); s0[$key]=$(cpu_ns "${server[$key]}")
    done
    sleep "$cpu_seconds"
    local at
    for key in "$@"; do
        at="$key,$condition"
        cpu[$at]=$(( ${cpu[$at]:-0} + $(cpu_ns "${pid_of[$key]}") - ${p0[$key]} ))
        xcpu[$at]=$(( ${xcpu[$at]:-0} + $(cpu_ns "${xvfb_of[$key]}") - ${x0[$key]} ))
        ccpu[$at]=$(( ${ccpu[$at]:-0} + $(cpu_ns "${picom_of[$key]}") - ${c0[$key]} ))
        scpu[$at]=$(( ${scpu[$at]:-0} + $(cpu_ns "${server[$key]}") - ${s0[$key]} ))
    done
    for key in "$@"; do
        if [ "$key" = floor ]; then
            rate[$key,$condition]="-"
            shown[$key,$condition]="-"
        else
            rate[$key,$condition]=$(samples_per_second "${pid_of[$key]}")
            shown[$key,$condition]=$(screen_changes "${display_of[$key]}")
        fi
    done
    for key in "$@"; do stop "${pid_of[$key]}"; done
    [ -n "$feed" ] && stop "$feed"
    for key in "$@"; do stop ${picom_of[$key]} ${xvfb_of[$key]}; done
    [ "$condition" = a11y ] && stop $bus_launcher_pid $bus_pid
    return 0
}

# A session bus with the accessibility bus on it, as a desktop starts them, and nobody listening.
bus_address="" bus_pid="" bus_launcher_pid=""
start_accessibility_bus() {
    bus_address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$work/bus.pid")
    bus_pid=$(cat "$work/bus.pid")
    children+=("$bus_pid")
    DBUS_SESSION_BUS_ADDRESS="$bus_address" /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >>"$work/at-spi.log" 2>&1 &
    bus_launcher_pid=$!
    children+=("$bus_launcher_pid")
    for _ in $(seq 100); do
        DBUS_SESSION_BUS_ADDRESS="$bus_address" dbus-send --session --dest=org.a11y.Bus \
            --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "the accessibility bus did not start" >&2
    exit 1
}

echo
echo "== Fade-in: the real widget on Xvfb + picom"
start_display
DISPLAY="$display" "$build/bench/qm_fade_watch" 15000 >"$work/fade.txt" 2>&1 &
watch_pid=$!
for _ in $(seq 50); do grep -q ready "$work/fade.txt" && break; sleep 0.1; done
DISPLAY="$display" "$widget" >>"$work/widget.log" 2>&1 &
fade_widget=$!
wait "$watch_pid" || failed=1
stop "$fade_widget"
stop_display
grep -v ready "$work/fade.txt"
fade_line=$(grep 'wall time' "$work/fade.txt" || echo "fade-in: not measured")

conditions=(live)
[ "$can_bind" -eq 1 ] && conditions+=(changing steady)
[ "$can_bind" -eq 1 ] && [ -x /usr/libexec/at-spi-bus-launcher ] && conditions+=(a11y)
echo
echo "== Whole program: ${rounds} rounds of ${cpu_seconds} s after a ${warmup_seconds} s warm-up; in each, the"
echo "   programs run at the same time, each on a fresh Xvfb + picom of its own (the floor in the live and"
echo "   steady ones, the put floor in the changing one)"
echo "   live:     the machine's own /proc/meminfo, as it moves"
if [ "$can_bind" -eq 1 ]; then
    echo "   changing: a copy rewritten every 5 ms, so the figures change on every tick"
    echo "   steady:   a frozen copy, so every tick rewrites equal figures"
    echo "   a11y:     as changing, with the accessibility bus running and nobody listening"
fi
if [ -n "$windows_exe" ]; then
    # The prefix is made once, before any window is measured.
    WINEPREFIX="$wineprefix" DISPLAY= "$root/tests/wine/wine-run.sh" cmd /c exit \
        >>"$work/wine.log" 2>&1 || true
fi
for round in $(seq "$rounds"); do
    echo "   round $round of $rounds"
    # Which starts first, and so which display it gets, changes from round to round.
    if [ $(( round % 2 )) -eq 1 ]; then pair=(widget conky); else pair=(conky widget); fi
    [ -n "$baseline" ] && pair+=(baseline)
    for condition in "${conditions[@]}"; do
        keys=()
        [ -n "$windows_exe" ] && keys+=(wine)
        keys+=("${pair[@]}")
        # The floor runs beside the widget wherever it is the measure, so that both share the
        # same seconds of the machine and the same copy of the file.
        [ "$condition" = live ] || [ "$condition" = steady ] && keys+=(floor)
        [ "$condition" = changing ] && keys+=(putfloor)
        measure "$condition" "${keys[@]}"
    done
done

echo
printf '%-9s %-34s %8s %9s %10s %11s %10s %15s\n' condition program "CPU %" "X server" compositor \
    "wineserver" samples/s "screen changes"
row() {
    local key="$1" condition="$2" name="$3"
    printf '%-9s %-34s %8s %9s %10s %11s %10s %15s\n' "$condition" "$name" \
        "$(percent "${cpu[$key,$condition]}")" "$(percent "${xcpu[$key,$condition]}")" \
        "$(percent "${ccpu[$key,$condition]}")" \
        "$([ "$key" = wine ] && percent "${scpu[$key,$condition]}" || echo -)" \
        "${rate[$key,$condition]}" "${shown[$key,$condition]}"
}
for condition in "${conditions[@]}"; do
    row widget "$condition" "quellmark"
    [ -n "$baseline" ] && row baseline "$condition" "quellmark --baseline"
    row conky "$condition" "conky (update_interval 0.01)"
    [ -n "$windows_exe" ] && row wine "$condition" "quellmark.exe under Wine"
done
for condition in "${conditions[@]}"; do
    case "$condition" in live | steady) row floor "$condition" "floor: 10 ms sleep + pread only" ;; esac
done
[ "$can_bind" -eq 1 ] && row putfloor changing "floor + 3 small puts at 50 Hz"
echo "(CPU % of one core, user + system, from the scheduler's per-thread run time)"

echo
verdict() { if at_most "$2" "$3"; then verdicts+=("$1: $2 (target <= $3, met)"); else verdicts+=("$1: $2 (target <= $3, MISSED)"); fi; }
for condition in "${conditions[@]}"; do
    floor=$(percent "${cpu[floor,$condition]:-${cpu[floor,live]}}")
    w=${cpu[widget,$condition]} c=${cpu[conky,$condition]}
    xw=${xcpu[widget,$condition]} xc=${xcpu[conky,$condition]}
    echo "$condition: widget / conky = $(percent "$w") / $(percent "$c") = $(ratio "$w" "$c");" \
        "X server $(percent "$xw") / $(percent "$xc") = $(ratio "$xw" "$xc")"
    if [ -n "$baseline" ]; then
        bw=${cpu[baseline,$condition]} bx=${xcpu[baseline,$condition]}
        echo "$condition: baseline / conky = $(percent "$bw") / $(percent "$c") = $(ratio "$bw" "$c");" \
            "X server $(percent "$bx") / $(percent "$xc") = $(ratio "$bx" "$xc");" \
            "above the floor $(awk -v a="$(percent "$bw")" -v b="$floor" 'BEGIN {printf "%.2f", a - b}')"
    fi
    if [ "$condition" = changing ]; then
        pw=${cpu[putfloor,changing]}
        echo "changing: put floor / conky = $(percent "$pw") / $(percent "$c") = $(ratio "$pw" "$c");" \
            "widget above it $(awk -v a="$(percent "$w")" -v b="$(percent "$pw")" 'BEGIN {printf "%.2f", a - b}')" \
            "% of a core"
    fi
    if [ -n "$windows_exe" ]; then
        ww=${cpu[wine,$condition]} ws=${scpu[wine,$condition]} wx=${xcpu[wine,$condition]}
        echo "$condition: Windows build under Wine $(percent "$ww") % (+ wineserver $(percent "$ws") %)," \
            "X server $(percent "$wx") %; / conky = $(ratio "$ww" "$c")"
    fi
    case "$condition" in
        changing | a11y)
            verdict "${condition^}: widget CPU / conky's" "$(ratio "$w" "$c")" 0.15
            verdict "${condition^}: X server CPU, widget / conky" "$(ratio "$xw" "$xc")" 0.2
            ;;
        live)
            verdict "Live: widget CPU / conky's" "$(ratio "$w" "$c")" 0.12
            ;;
        *)
            verdict "${condition^}: widget CPU above the floor ($floor %), % of a core" \
                "$(awk -v a="$(percent "$w")" -v b="$floor" 'BEGIN {printf "%.2f", a - b}')" 0.15
            ;;
    esac
done
fade_ms=$(sed -n 's/^fade-in wall time[^:]*: \([0-9]*\) ms.*/\1/p' "$work/fade.txt")
if [ -n "$fade_ms" ]; then
    verdict "Fade-in: |wall time - 440 ms| / 440 ms (${fade_ms} ms)" \
        "$(awk -v t="$fade_ms" 'BEGIN {d = (t - 440) / 440; if (d < 0) d = -d; printf "%.2f", d}')" 0.10
else
    verdicts+=("$fade_line")
fi

# ---- memory -----------------------------------------------------------------------------------
# The first minute is a warm-up: what the first ticks fill once (Qt's glyphs, the pages of code
# first run) is not growth. Growth is judged over the run after it.
if [ "$quick" -eq 0 ]; then
memory_warmup=60
echo
echo "== Memory: the widget and conky side by side on one Xvfb + picom for ${memory_seconds} s after a ${memory_warmup} s warm-up"
start_display
DISPLAY="$display" "$widget" >>"$work/widget.log" 2>&1 &
widget_pid=$!
DISPLAY="$display" conky -c "$work/conky.conf" >>"$work/conky.log" 2>&1 &
conky_pid=$!
children+=("$widget_pid" "$conky_pid")
sleep "$warmup_seconds"
printf '%8s %18s %12s %18s %12s\n' "after" "widget private" "widget RSS" "conky private" "conky RSS"
memory_row() {
    local w c
    w=($(private_and_rss "$widget_pid"))
    c=($(private_and_rss "$conky_pid"))
    printf '%7ss %15s kB %9s kB %15s kB %9s kB\n' "$1" "${w[0]}" "${w[1]}" "${c[0]}" "${c[1]}"
    last_memory=("${w[@]}" "${c[@]}")
}
memory_row "$warmup_seconds"
start_memory=("${last_memory[@]}")
sleep $(( memory_warmup - warmup_seconds ))
memory_row "$memory_warmup"
first_memory=("${last_memory[@]}")
elapsed=0
while [ "$elapsed" -lt "$memory_seconds" ]; do
    step=$(( memory_seconds - elapsed < 60 ? memory_seconds - elapsed : 60 ))
    sleep "$step"
    elapsed=$(( elapsed + step ))
    kill -0 "$widget_pid" 2>/dev/null || { echo "the widget ended during the memory run" >&2; exit 1; }
    memory_row $(( memory_warmup + elapsed ))
done
stop "$widget_pid" "$conky_pid"
stop_display
private_growth=$(( last_memory[0] - first_memory[0] ))
rss_growth=$(( last_memory[1] - first_memory[1] ))
if [ "$private_growth" -le 0 ] && [ "$rss_growth" -le 0 ]; then mark=met; else mark=MISSED; fi
verdicts+=("Widget memory growth over ${memory_seconds} s after the warm-up: private ${private_growth} kB, RSS ${rss_growth} kB ($mark); conky: private $(( last_memory[2] - first_memory[2] )) kB, RSS $(( last_memory[3] - first_memory[3] )) kB")
verdicts+=("Widget memory growth from ${warmup_seconds} s after its start: private $(( last_memory[0] - start_memory[0] )) kB, RSS $(( last_memory[1] - start_memory[1] )) kB")
fi

echo
echo "== Summary"
printf '  %s\n' "${verdicts[@]}"
exit "$failed"
