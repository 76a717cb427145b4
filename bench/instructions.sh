#!/usr/bin/env bash
# Instructions per readout tick of the real widget, counted by callgrind: a figure that other
# processes on the machine cannot disturb, for comparing two builds of the widget.
#   changing  a copy of /proc/meminfo rewritten every 5 ms, so the figures change on every tick
#   steady    a frozen copy, so every tick rewrites equal figures
# A tick is a sample of the status, whoever takes it: the readout's tick, or the watch that
# samples in its place while its quiet ticks are held.
# The widget runs on its own Xvfb + picom; collection starts a warm-up after its window shows
# and covers the window. Under callgrind the widget runs some 50 times slower, so its ticks come back to back:
# the figure is the widget's own work per tick, not its share of a core. Slowed down so, a tick
# often finds a frame already passed and paints at once, where at full speed every second tick
# paints: compare builds at equal paints per tick, or per paint. A paint is a repaint of the
# window or a frame sent as spans.
#
# Usage: bash bench/instructions.sh [--binary PATH] [--seconds N] [--warmup N] [CONDITION...]
# Needs root (the copies are bound over /proc/meminfo in a private mount namespace).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
binary="$build/app/quellmark"
feed_tool="$build/bench/qm_meminfo_feed"
seconds=10
warmup=3
keep=""
conditions=()

while [ $# -gt 0 ]; do
    case "$1" in
        --binary) binary="$2"; shift 2 ;;
        --feed) feed_tool="$2"; shift 2 ;;
        --seconds) seconds="$2"; shift 2 ;;
        --warmup) warmup="$2"; shift 2 ;;
        --keep) keep="$2"; shift 2 ;;
        -h | --help) sed -n '2,12p' "$0"; exit 0 ;;
        *) conditions+=("$1"); shift ;;
    esac
done
[ ${#conditions[@]} -gt 0 ] || conditions=(changing steady)

work="$(mktemp -d /tmp/qm-instructions.XXXXXX)"
xvfb_pid=""
picom_pid=""
feed_pid=""
widget_pid=""
stop() { for pid in "$@"; do [ -n "$pid" ] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }; done; }
cleanup() { stop "$widget_pid" "$feed_pid" "$picom_pid" "$xvfb_pid"; rm -rf "$work"; }
trap cleanup EXIT

start_display() {
    rm -f "$work/display.number"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display.number" \
        >>"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display.number" ] && break; sleep 0.1; done
    display=":$(head -1 "$work/display.number")"
    DISPLAY="$display" picom --backend xrender --config /dev/null >>"$work/picom.log" 2>&1 &
    picom_pid=$!
    sleep 1
}

# Sums the "calls=" lines that lead to a function whose name matches $2 in callgrind file $1,
# and the total of the first event (Ir).
summarise() {
    python3 - "$1" "$2" <<'EOF'
import re, sys
path, wanted = sys.argv[1], re.compile(sys.argv[2])
names, calls, total, target = {}, 0, 0, False
for line in open(path, errors="replace"):
    m = re.match(r"(c?)fn=\((\d+)\)(?: (.*))?", line.rstrip("\n"))
    if m:
        if m.group(3):
            names[m.group(2)] = m.group(3)
        if m.group(1):
            target = bool(wanted.search(names.get(m.group(2), "")))
    elif line.startswith("calls=") and target:
        calls += int(line.split()[0][6:])
        target = False
    elif line.startswith("summary:") or line.startswith("totals:"):
        total = int(line.split()[1])
print(total, calls)
EOF
}

# Instructions per tick each condition should stay within.
declare -A goal=([changing]=25000 [steady]=5000)
printf '%-9s %14s %8s %8s %16s %s\n' condition instructions ticks paints "instructions/tick" goal
for condition in "${conditions[@]}"; do
    start_display
    cat /proc/meminfo >"$work/meminfo"
    if [ "$condition" = changing ]; then
        "$feed_tool" "$work/meminfo" $(( warmup + seconds + 30 )) &
        feed_pid=$!
    fi
    DISPLAY="$display" unshare -m --propagation private sh -c \
        'mount --bind "$0" /proc/meminfo && exec "$@"' "$work/meminfo" \
        valgrind --tool=callgrind --dump-instr=no --callgrind-out-file="$work/cg.%p" \
        "$binary" >>"$work/widget.log" 2>&1 &
    widget_pid=$!
    DISPLAY="$display" timeout 300 xdotool search --sync --onlyvisible --name '^Quellmark$' >/dev/null
    sleep "$warmup"
    callgrind_control -z "$widget_pid" >/dev/null 2>&1
    sleep "$seconds"
    callgrind_control -d "$widget_pid" >/dev/null 2>&1
    dump=$(ls "$work"/cg.*.1 2>/dev/null | head -1)
    [ -n "$dump" ] || { echo "no callgrind dump for $condition" >&2; cat "$work/widget.log" >&2; exit 1; }
    read -r total ticks < <(summarise "$dump" 'ProcMeminfo::sample')
    read -r _ paints < <(summarise "$dump" 'QtWindow::paintEvent|QtSpanRenderer::present')
    per_tick=$(awk -v t="$total" -v n="$ticks" 'BEGIN {if (n > 0) printf "%.0f", t / n; else print "n/a"}')
    verdict=""
    if [ -n "${goal[$condition]:-}" ]; then
        verdict="<= ${goal[$condition]}, $(awk -v a="$per_tick" -v b="${goal[$condition]}" \
            'BEGIN {print (a != "n/a" && a <= b) ? "met" : "MISSED"}')"
    fi
    printf '%-9s %14s %8s %8s %16s %s\n' "$condition" "$total" "$ticks" "$paints" "$per_tick" "$verdict"
    stop "$widget_pid" "$feed_pid" "$picom_pid" "$xvfb_pid"
    widget_pid="" feed_pid="" picom_pid="" xvfb_pid=""
    [ -n "$keep" ] && cp "$dump" "$keep.$condition"
    rm -f "$work"/cg.*
done
