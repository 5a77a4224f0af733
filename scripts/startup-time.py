#!/usr/bin/env python3
"""Measures the start-up: the median time from spawning `mordane` to its "AppOpeningDone" line over
headless runs on fresh data folders, and the gaps between log lines that most runs show.

    scripts/startup-time.py [BINARY] [RUNS]     (default build/release/app/mordane, 10 runs)

The game logs to stderr unbuffered, so each line is stamped as it arrives."""
import collections
import statistics
import subprocess
import sys
import tempfile
import time

GAP_MS = 8


def run_once(binary):
    """The ms to "AppOpeningDone" and the gaps longer than GAP_MS, each named by the lines around it."""
    gaps = {}
    with tempfile.TemporaryDirectory() as data:
        start = time.monotonic()
        game = subprocess.Popen([binary, "--headless", "--seconds", "1", "--data-dir", data],
                                stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True, bufsize=1)
        last_ms, last_line, done = 0.0, "(spawn)", None
        for line in game.stderr:
            ms = (time.monotonic() - start) * 1000
            if ms - last_ms > GAP_MS:
                gaps[last_line[:60] + " -> " + line.strip()[:60]] = ms - last_ms
            last_ms, last_line = ms, line.strip()
            if "AppOpeningDone after" in line:
                done = ms
                break
        game.kill()
        game.wait()
    return done, gaps


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/release/app/mordane"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    done, gaps = [], collections.defaultdict(list)
    for _ in range(runs):
        ms, run_gaps = run_once(binary)
        if ms is None:
            sys.exit("a run ended without \"AppOpeningDone\"")
        done.append(ms)
        for name, gap in run_gaps.items():
            gaps[name].append(gap)
    print("AppOpeningDone after spawn: median %.1f ms (min %.1f, max %.1f, %d runs)" %
          (statistics.median(done), min(done), max(done), runs))
    for name, values in sorted(gaps.items(), key=lambda item: -sum(item[1])):
        if len(values) * 2 >= runs:
            print("  gap %6.1f ms median in %d runs: %s" % (statistics.median(values), len(values), name))


if __name__ == "__main__":
    main()
