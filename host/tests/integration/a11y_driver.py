#!/usr/bin/python3
"""Drives the running app through its accessibility tree, as a screen reader user would meet it, and feeds
a microphone like a user's.

  a11y_driver.py press ROLE NAME [SECONDS]   run the first action of the node with that role and exact name
  a11y_driver.py wait ROLE PATTERN [SECONDS] wait for a node whose name matches; print its name
  a11y_driver.py focus ROLE PATTERN [SECONDS] move the keyboard focus to the first node whose name matches
  a11y_driver.py value ROLE NAME AT_LEAST [SECONDS]
                                             wait until the node with that name reports a value of at least AT_LEAST
  a11y_driver.py feed WAV FIFO               write the WAV's samples to FIFO at real-time pace, over and over
  a11y_driver.py chunks DATA_DIR             print how many audio chunks the app's IndexedDB below DATA_DIR holds

Roles are AT-SPI role names ("push button", "heading", "timer"), or * for any. Exit status 0 on success, 1 when nothing
matched in time.
"""

import re
import sys
import time
import wave

WALK_LIMIT = 20000


def nodes(root):
    """Every node below root, depth first, at most WALK_LIMIT of them."""
    stack = [root]
    seen = 0
    while stack and seen < WALK_LIMIT:
        node = stack.pop()
        if node is None:
            continue
        seen += 1
        yield node
        try:
            count = node.get_child_count()
        except Exception:  # a node that went away while walking
            continue
        for index in reversed(range(count)):
            try:
                stack.append(node.get_child_at_index(index))
            except Exception:
                pass


def words(node):
    """The node's accessible name, or else the text it shows."""
    name = node.get_name() or ""
    if name:
        return name
    text = node.get_text_iface()
    return text.get_text(0, -1) if text is not None else ""


def find(role, matches, ready=lambda node: True):
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    desktop = Atspi.get_desktop(0)
    for node in nodes(desktop):
        try:
            if role in ("*", node.get_role_name()) and matches(words(node)) and ready(node):
                return node
        except Exception:
            continue
    return None


def poll(role, matches, seconds, ready=lambda node: True):
    deadline = time.monotonic() + seconds
    while True:
        node = find(role, matches, ready)
        if node is not None:
            return node
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.25)


def enabled(node):
    from gi.repository import Atspi

    return node.get_state_set().contains(Atspi.StateType.ENABLED)


def press(role, name, seconds):
    # A disabled control does nothing when pressed, so wait until it can be used.
    node = poll(role, lambda text: text == name, seconds, enabled)
    if node is None:
        print(f"no enabled {role} named {name!r}", file=sys.stderr)
        return 1
    node.do_action(0)
    return 0


def current_value(node):
    value = node.get_value_iface()
    return value.get_current_value() if value is not None else None


def value(role, name, at_least, seconds):
    def reached(node):
        current = current_value(node)
        return current is not None and current >= at_least

    node = poll(role, lambda text: text == name, seconds, reached)
    if node is None:
        last = find(role, lambda text: text == name)
        shown = current_value(last) if last is not None else "no such node"
        print(f"{role} {name!r} did not reach {at_least} (last: {shown})", file=sys.stderr)
        return 1
    print(f"{node.get_role_name()}: {words(node)} = {current_value(node)}")
    return 0


def wait(role, pattern, seconds):
    expression = re.compile(pattern)
    node = poll(role, lambda text: expression.fullmatch(text) is not None, seconds)
    if node is None:
        print(f"no {role} matching {pattern!r}", file=sys.stderr)
        return 1
    print(f"{node.get_role_name()}: {words(node)}")
    return 0


def focus(role, pattern, seconds):
    expression = re.compile(pattern)
    node = poll(role, lambda text: expression.fullmatch(text) is not None, seconds, enabled)
    component = node.get_component_iface() if node is not None else None
    if component is None or not component.grab_focus():
        print(f"no focusable {role} matching {pattern!r}", file=sys.stderr)
        return 1
    print(f"{node.get_role_name()}: {words(node)}")
    return 0


def feed(path, fifo):
    with wave.open(path, "rb") as sample:
        rate = sample.getframerate()
        width = sample.getsampwidth() * sample.getnchannels()
        frames = sample.readframes(sample.getnframes())
    step = rate // 20 * width  # 50 ms
    started = time.monotonic()
    sent = 0
    with open(fifo, "wb", buffering=0) as out:
        while True:
            for at in range(0, len(frames), step):
                out.write(frames[at : at + step])
                sent += 1
                # Real-time pace: the source takes what arrives, so faster would squeeze the speech.
                ahead = started + sent * 0.05 - time.monotonic()
                if ahead > 0:
                    time.sleep(ahead)


def chunks(data_dir):
    """Counts the stored entries whose key starts with "chunk:" (WebKit keeps string keys as UTF-16)."""
    import pathlib
    import sqlite3

    marker = "chunk:".encode("utf-16-le")
    count = 0
    for path in pathlib.Path(data_dir).rglob("IndexedDB.sqlite3"):
        connection = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
        # WebKit's own key order; a count needs none, but the schema names it.
        connection.create_collation("IDBKEY", lambda a, b: (a > b) - (a < b))
        connection.text_factory = bytes
        count += sum(1 for (key,) in connection.execute("SELECT key FROM Records") if marker in key)
        connection.close()
    print(count)
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "chunks":
        return chunks(argv[2])
    if len(argv) >= 4 and argv[1] == "feed":
        feed(argv[2], argv[3])
        return 0
    if len(argv) in (5, 6) and argv[1] == "value":
        seconds = float(argv[5]) if len(argv) == 6 else 20.0
        return value(argv[2], argv[3], float(argv[4]), seconds)
    if len(argv) in (4, 5) and argv[1] in ("press", "wait", "focus"):
        seconds = float(argv[4]) if len(argv) == 5 else 20.0
        verb = {"press": press, "wait": wait, "focus": focus}[argv[1]]
        return verb(argv[2], argv[3], seconds)
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
