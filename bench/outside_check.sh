#!/usr/bin/env bash
# The check from outside: the real program under a private Xvfb display with
# a page that is one long line (a generated page with its line ends taken
# out), as a user meets a minified page. It reports, from /proc/<pid>/stat:
#   - how long the start and open take until the program is quiet;
#   - the CPU the program uses while idle with its window focused (the caret
#     blinking), over IDLE_SECONDS;
#   - how long a typed key takes until the program is quiet again.
#
# Usage: bench/outside_check.sh [PROGRAM] [MEGABYTES]
#   PROGRAM    the program to run (default build/lorvane)
#   MEGABYTES  the size of the one-line page (default 4)
# Environment: IDLE_SECONDS (20), OPEN_LIMIT (180), KEY_LIMIT (120) seconds;
#   KEYS, the keys typed one after another, each until quiet (default "x").
#
# Quiet: a whole second in which no thread of the program ran and it used at
# most QUIET_PERCENT (default 10) % of a core. KEEP_SCREENSHOT=FILE keeps a
# picture of the screen after the keys. Settings, caches and the page go to a
# private folder removed at the end; only processes this script started are
# ended.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-$here/../build/lorvane}")"
megabytes="${2:-4}"
idle_seconds="${IDLE_SECONDS:-20}"
open_limit="${OPEN_LIMIT:-180}"
key_limit="${KEY_LIMIT:-120}"
QUIET_PERCENT="${QUIET_PERCENT:-10}"
keys="${KEYS:-x}"
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }

work="$(mktemp -d)"
chmod 700 "$work"
xvfb_pid=""
program_pid=""
finish() {
    # A program that already ended makes kill fail; the check's outcome stands.
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && sleep 1 && kill -9 "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

cc -O2 -o "$work/outside_x11" "$here/outside_x11.c" -lX11 -ldl
x11="$work/outside_x11"

# The page: tables, links, comments, scripts, styles and server blocks, as the
# benchmarks' generated page, then every line end removed.
python3 - "$work/page.htm" "$megabytes" <<'EOF'
import random, sys
path, size = sys.argv[1], int(float(sys.argv[2]) * 1024 * 1024)
rng = random.Random(42)
words = ["lorem", "ipsum", "dolor", "sit", "amet", "web", "page", "editor"]
out = ['<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" '
       '"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">'
       '<html xmlns="http://www.w3.org/1999/xhtml"><head><title>One line</title>'
       '<style type="text/css">body { color: black; }</style></head><body>']
n = len(out[0]); section = 0
while n < size:
    k = section % 8; section += 1
    if k == 0: s = '<!-- section %d -->' % section
    elif k == 1: s = '<table border="1" width="100%">' + ''.join(
        '<tr><td>%d</td><td><b>%s</b></td></tr>' % (r, words[r]) for r in range(4)) + '</table>'
    elif k == 2: s = '<p>Go to <a href="page%d.htm">page %d</a> or <img src="pic.gif" alt="x" /></p>' % (section, section)
    elif k == 3: s = '<script type="text/javascript">var a = 1 < 2 ? "<b>" : \'x\';</script>'
    elif k == 4: s = '<% Response.Write("hello") %>'
    elif k == 5: s = '<iframe src="f.htm"></iframe><frame src="x.htm" />'
    else: s = '<p>' + ''.join(rng.choice(words) + (' <i>x</i> ' if w % 4 == 3 else ' ') for w in range(12)) + '</p>'
    out.append(s); n += len(s)
out.append('</body></html>')
open(path, 'w').write(''.join(out))
EOF
echo "page: $(stat -c %s "$work/page.htm") bytes on one line"

# A private, answered start: no preview question, no desktop entry written,
# and a main window that fills the screen (there is no window manager to
# maximize it; sizes in twips, 15 to a pixel).
mkdir -p "$work/config" "$work/cache" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Extras]\r\nUseIE=No\r\nRegAdded=True\r\n[Previous]\r\nWindowState=0\r\nLeft=0\r\nTop=0\r\nWidth=%d\r\nHeight=%d\r\n' \
    $((1920 * 15)) $((1040 * 15)) > "$work/config/q11.ini"

exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
echo "display $DISPLAY, screen 1920x1080"

ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
now() { date +%s.%N; }

# Seconds from `start` (default now) until a whole second passes in which no thread of the program was
# found running or waiting to run (sampled every 0.1 s) and it used at most
# QUIET_PERCENT of a core; "not quiet" after `limit` seconds. The thread
# states keep the figure right on a loaded machine, where a busy program gets
# only a share of a core.
runnable_threads() {
    cat /proc/"$program_pid"/task/*/stat 2>/dev/null | awk '{ sub(/^.*\) /, ""); if ($1 == "R" || $1 == "D") n++ } END { print n + 0 }'
}
until_quiet() {
    local limit="$1" start="${2:-$(now)}" quiet_since="" quiet_ticks="" t n
    while :; do
        kill -0 "$program_pid" 2>/dev/null || { echo "ended"; return; }
        n="$(runnable_threads)"
        t="$(now)"
        if [ "$n" -gt 0 ]; then
            quiet_since=""
        elif [ -z "$quiet_since" ]; then
            quiet_since="$t"
            quiet_ticks="$(cpu_ticks)"
        elif awk -v a="$quiet_since" -v b="$t" 'BEGIN { exit !(b - a >= 1) }'; then
            if awk -v a="$quiet_ticks" -v b="$(cpu_ticks)" -v s="$quiet_since" -v n="$t" -v hz="$ticks_per_second" \
                -v q="$QUIET_PERCENT" 'BEGIN { exit !((b - a) * 100 / hz / (n - s) <= q) }'; then
                awk -v s="$start" -v q="$quiet_since" 'BEGIN { printf "%.1f s\n", q - s }'
                return
            fi
            quiet_since=""
        fi
        if awk -v s="$start" -v n="$t" -v l="$limit" 'BEGIN { exit !(n - s > l) }'; then
            echo "not quiet in $limit s"
            return
        fi
        sleep 0.1
    done
}

cd "$work"
env HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime" LORVANE_CONFIG_DIR="$work/config" \
    QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu" \
    QT_QPA_PLATFORM=xcb "$program" "$work/page.htm" > "$work/program.log" 2>&1 &
program_pid=$!
started="$(now)"
echo "program: $program (pid $program_pid)"

# The start screen waits between its steps: the open is timed from the start
# until the page's window is up and the program quiet.
title=""
for _ in $(seq $((open_limit * 5))); do
    title="$(xwininfo -root -tree | grep -o '"[^"]*page.htm[^"]*"' | head -n1 | tr -d '"' || true)"
    [ -n "$title" ] && break
    sleep 0.2
done
[ -n "$title" ] || { echo "no window shows the page"; xwininfo -root -tree | grep '"' | head; exit 1; }
echo "start and open until quiet: $(until_quiet "$open_limit" "$started")"
echo "window: $title"
"$x11" focus "$title" > /dev/null || { echo "the window did not take the focus"; exit 1; }
echo "focused: $("$x11" focused)"
geometry="$(xwininfo -name "$title" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
echo "window size: $geometry"
until_quiet 30 > /dev/null

# The caret blinks only in a focused window: pictures a third of a blink
# apart differ.
import -window root "$work/shot0.png"
changed=0
for i in 1 2 3 4; do
    sleep 0.33
    import -window root "$work/shot$i.png"
    d="$(compare -metric AE "$work/shot0.png" "$work/shot$i.png" null: 2>&1 || true)"
    d="${d%% *}"
    [ "${d%.*}" -gt "$changed" ] 2>/dev/null && changed="${d%.*}"
done
echo "pixels changed within 1.3 s (the caret's blink): $changed"

before="$(cpu_ticks)"; sleep "$idle_seconds"; after="$(cpu_ticks)"
awk -v a="$before" -v b="$after" -v hz="$ticks_per_second" -v s="$idle_seconds" \
    'BEGIN { printf "idle, focused, over %d s: %.1f %% of a core\n", s, (b - a) * 100 / hz / s }'

for k in $keys; do
    "$x11" key "$k"
    echo "key $k until quiet: $(until_quiet "$key_limit")"
done
import -window root "$work/after-keys.png"
[ -n "${KEEP_SCREENSHOT:-}" ] && cp "$work/after-keys.png" "$KEEP_SCREENSHOT"
exit 0
