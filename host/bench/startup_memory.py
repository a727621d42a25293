#!/usr/bin/env python3
"""Cold start and memory of the desktop host, side by side with Debian's Chromium in --app mode.

Both open the same built document: the host from the assets embedded in it, Chromium from a local
web server over the document's build output. For each cold start the script measures

  * start: from just before exec to the document's first paint, read off the screen: the first
    frame whose middle already shows what the window settles on (so a blank or half-built window
    does not count), polled every few milliseconds straight from the X server;
  * memory: the resident memory (RSS, and PSS which shares libraries fairly) of the program and
    every process it started, once the page has settled.

It runs with a session bus and a virtual display of its own, alternates the two
programs, discards one warm-up start of each and prints medians and the ratios against the goals
(start <= 0.8x and memory <= 0.6x of Chromium).

    python3 host/bench/startup_memory.py [--build build] [--dist web/dist] [--runs 5]
"""

import argparse
import contextlib
import ctypes
import ctypes.util
import functools
import http.server
import os
import shutil
import signal
import socketserver
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
START_GOAL = 0.8
MEMORY_GOAL = 0.6
WINDOW = (1100, 760)
# The middle of a 1100 x 760 window at the top left corner of the screen, clear of Chromium's own
# title bar and of the host's chrome.
REGION = (100, 160, 900, 520)
SETTLED_AFTER = 1.5  # seconds without a change
SAME_ENOUGH = 0.98  # share of the region's blocks that already match the settled frame
LIMIT = 20.0  # seconds a start may take


# ---- the X server, read directly ------------------------------------------------------------


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class Screen:
    """Samples a region of the screen; each sample is a tuple of blocks that compare cheaply."""

    BLOCKS = 400

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display}")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def sample(self):
        x, y, width, height = REGION
        image = self.x11.XGetImage(self.display, self.root, x, y, width, height,
                                   0xFFFFFFFFFFFFFFFF, 2)  # all planes, ZPixmap
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            raw = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        finally:
            self.x11.XDestroyImage(image)
        step = len(raw) // self.BLOCKS
        return tuple(raw[i:i + step] for i in range(0, step * self.BLOCKS, step))

    def close(self):
        self.x11.XCloseDisplay(self.display)


def likeness(frame, settled):
    return sum(a == b for a, b in zip(frame, settled)) / len(settled)


# ---- processes ----------------------------------------------------------------------------------


def stat_fields(pid):
    """(parent, session) of a process, from /proc; None when it is gone."""
    try:
        stat = Path(f"/proc/{pid}/stat").read_text()
    except OSError:
        return None
    fields = stat[stat.rindex(")") + 2:].split()
    return int(fields[1]), int(fields[3])


def children_map():
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        fields = stat_fields(int(entry))
        if fields is not None:
            children.setdefault(fields[0], []).append(int(entry))
    return children


def descendants(root):
    children, found, todo = children_map(), [], [root]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def memory_kib(pid):
    """(RSS, PSS) of one process in KiB; zeros when it is gone."""
    try:
        rollup = Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()
    except OSError:
        return 0, 0
    fields = {line.split(":")[0]: line.split()[1] for line in rollup[1:] if ":" in line}
    return int(fields.get("Rss", 0)), int(fields.get("Pss", 0))


def process_name(pid):
    try:
        return Path(f"/proc/{pid}/comm").read_text().strip()
    except OSError:
        return "?"


def program_processes(program):
    """The program and everything it started: its process tree, and whatever left the tree but
    kept the session the program was started in (helpers that detach, such as crash handlers).
    Services the session bus started on its behalf belong to the desktop and are not counted."""
    found = {program} | set(descendants(program))
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            fields = stat_fields(int(entry))
            if fields is not None and fields[1] == program:
                found.add(int(entry))
    for pid in list(found):
        found.update(descendants(pid))
    return sorted(found)


def end_tree(pids):
    for pid in pids:
        with contextlib.suppress(ProcessLookupError):
            os.kill(pid, signal.SIGKILL)


def reap():
    with contextlib.suppress(ChildProcessError):
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass


# ---- one start ----------------------------------------------------------------------------------


class Start:
    def __init__(self, first_paint_ms, rss_kib, pss_kib, processes):
        self.first_paint_ms = first_paint_ms
        self.rss_kib = rss_kib
        self.pss_kib = pss_kib
        self.processes = processes


def measure(command, env, screen):
    """Starts `command`, watches the screen until the window has settled, reads the memory of
    everything it started, then ends it all."""
    before = screen.sample()
    started = time.perf_counter()
    program = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        frames = [(0.0, before)]
        last_change = None
        while True:
            frame = screen.sample()
            now = time.perf_counter() - started
            if frame != frames[-1][1]:
                frames.append((now, frame))
                last_change = now
            if last_change is not None and now - last_change >= SETTLED_AFTER:
                break
            if now > LIMIT:
                raise RuntimeError(f"{command[0]}: the window did not settle in {LIMIT:.0f} s")
            time.sleep(0.003)
        settled = frames[-1][1]
        if likeness(before, settled) >= SAME_ENOUGH:
            raise RuntimeError(f"{command[0]}: nothing appeared")
        first_paint = next(t for t, frame in frames if likeness(frame, settled) >= SAME_ENOUGH)

        ours = program_processes(program.pid)
        rss = pss = 0
        for pid in ours:
            r, p = memory_kib(pid)
            rss += r
            pss += p
        names = sorted(process_name(pid) for pid in ours)
        return Start(first_paint * 1000, rss, pss, names)
    finally:
        end_tree(program_processes(program.pid))
        program.wait()
        reap()
        # Let the screen go back to empty before the next start.
        deadline = time.perf_counter() + 5
        while likeness(screen.sample(), before) < 1.0 and time.perf_counter() < deadline:
            time.sleep(0.02)


# ---- set-up -------------------------------------------------------------------------------------


def start_session_bus(folder):
    address = f"unix:path={folder}/bus"
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                               f"--address={address}"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.perf_counter() + 10
    while not (folder / "bus").exists():
        if time.perf_counter() > deadline or daemon.poll() is not None:
            raise RuntimeError("dbus-daemon did not start")
        time.sleep(0.01)
    return daemon, address


def start_display():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-br",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return server, f":{number}"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    handler = functools.partial(QuietHandler, directory=str(directory))
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def mib(kib):
    return kib / 1024


def verdict(ratio, goal):
    return "meets the goal" if ratio <= goal else "misses the goal"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=REPO / "build")
    parser.add_argument("--dist", type=Path, default=REPO / "web" / "dist")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    options = parser.parse_args()

    host = options.build.resolve() / "sorn-voice"
    if not host.exists():
        sys.exit(f"{host} is missing: build the host first")
    if not (options.dist / "index.html").exists():
        sys.exit(f"{options.dist}/index.html is missing: build the document first")

    profiles = Path(tempfile.mkdtemp(prefix="sorn-bench-"))
    # A desktop session has a session bus; so does the bench (its services' chatter muted).
    bus, bus_address = start_session_bus(profiles)
    display_server, display = start_display()
    web_server, url = serve(options.dist.resolve())
    screen = Screen(display)
    base_env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY",)}
    base_env["DISPLAY"] = display
    base_env["DBUS_SESSION_BUS_ADDRESS"] = bus_address

    host_env = dict(base_env, XDG_DATA_HOME=str(profiles / "host-data"),
                    XDG_CACHE_HOME=str(profiles / "host-cache"),
                    XDG_CONFIG_HOME=str(profiles / "host-config"))
    chromium_command = [
        options.chromium, f"--app={url}", f"--user-data-dir={profiles / 'chromium'}",
        f"--window-size={WINDOW[0]},{WINDOW[1]}", "--window-position=0,0",
        "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--password-store=basic",
        "--no-sandbox",  # Chromium refuses to run its sandbox as root
    ]
    programs = {
        "host": ([str(host)], host_env),
        "chromium": (chromium_command, dict(base_env, XDG_CONFIG_HOME=str(profiles / "cr-config"),
                                            XDG_CACHE_HOME=str(profiles / "cr-cache"))),
    }

    results = {name: [] for name in programs}
    try:
        print(f"Warming up (one discarded start each; {display}, document {options.dist})")
        for name, (command, env) in programs.items():
            measure(command, env, screen)
        for run in range(1, options.runs + 1):
            for name, (command, env) in programs.items():
                start = measure(command, env, screen)
                results[name].append(start)
                print(f"  run {run} {name:8} first paint {start.first_paint_ms:7.0f} ms   "
                      f"RSS {mib(start.rss_kib):6.1f} MiB   PSS {mib(start.pss_kib):6.1f} MiB   "
                      f"{len(start.processes)} processes")
    finally:
        screen.close()
        web_server.shutdown()
        for helper in (display_server, bus):
            helper.kill()
            helper.wait()
        shutil.rmtree(profiles, ignore_errors=True)

    def median(name, field):
        return statistics.median(getattr(start, field) for start in results[name])

    host_start, chromium_start = median("host", "first_paint_ms"), median("chromium", "first_paint_ms")
    host_rss, chromium_rss = median("host", "rss_kib"), median("chromium", "rss_kib")
    host_pss, chromium_pss = median("host", "pss_kib"), median("chromium", "pss_kib")
    start_ratio = host_start / chromium_start
    rss_ratio = host_rss / chromium_rss
    pss_ratio = host_pss / chromium_pss

    print()
    print(f"Medians of {options.runs} cold starts, same built document")
    print(f"{'':32}{'host':>12}{'chromium':>12}{'ratio':>8}   goal")
    print(f"{'exec to first paint':32}{host_start:>9.0f} ms{chromium_start:>9.0f} ms"
          f"{start_ratio:>8.2f}   <= {START_GOAL} ({verdict(start_ratio, START_GOAL)})")
    print(f"{'resident memory, all processes':32}{mib(host_rss):>8.1f} MiB{mib(chromium_rss):>8.1f} MiB"
          f"{rss_ratio:>8.2f}   <= {MEMORY_GOAL} ({verdict(rss_ratio, MEMORY_GOAL)})")
    print(f"{'proportional (PSS), all':32}{mib(host_pss):>8.1f} MiB{mib(chromium_pss):>8.1f} MiB"
          f"{pss_ratio:>8.2f}")
    print(f"host processes: {', '.join(results['host'][-1].processes)}")
    print(f"chromium processes: {', '.join(results['chromium'][-1].processes)}")


if __name__ == "__main__":
    main()
