#!/usr/bin/python3
"""A desktop notification service for the tests: owns org.freedesktop.Notifications on the session bus,
writes every call it gets to LOG as one JSON line (a notification with its id, summary, body and
actions), and when a file named INVOKE appears invokes the default action of the last notification,
as a click on it does.

  notification_service.py LOG INVOKE

It prints "ready" once it owns the name.
"""

import json
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
INTERFACE = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>
"""
CLOSED_BY_CALL = 3


class Service:
    def __init__(self, log, invoke):
        self.log = log
        self.invoke = invoke
        self.connection = None
        self.last = 0
        self.serial = 0
        self.invoked = False

    def call(self, connection, sender, path, interface, method, args, invocation):
        if method not in ("Notify", "CloseNotification"):
            self.write({"method": method})
        if method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
        elif method == "GetServerInformation":
            invocation.return_value(GLib.Variant("(ssss)", ("test", "sorn", "1", "1.2")))
        elif method == "Notify":
            app, replaces, _icon, summary, body, actions, _hints, _timeout = args.unpack()
            self.serial = replaces or self.serial + 1
            self.last = self.serial
            self.write(
                {"method": method, "id": self.last, "app": app, "summary": summary, "body": body, "actions": actions}
            )
            invocation.return_value(GLib.Variant("(u)", (self.last,)))
        elif method == "CloseNotification":
            (number,) = args.unpack()
            self.write({"method": method, "id": number})
            invocation.return_value(None)
            self.emit("NotificationClosed", GLib.Variant("(uu)", (number, CLOSED_BY_CALL)))
        else:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", method)

    def write(self, call):
        with open(self.log, "a", encoding="utf-8") as out:
            out.write(json.dumps(call) + "\n")

    def emit(self, signal, value):
        self.connection.emit_signal(None, PATH, NAME, signal, value)

    def watch(self):
        if not self.invoked and self.last and os.path.exists(self.invoke):
            self.invoked = True
            self.emit("ActionInvoked", GLib.Variant("(us)", (self.last, "default")))
        return True


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    service = Service(argv[1], argv[2])
    loop = GLib.MainLoop()
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE)

    def acquired(connection, _name):
        service.connection = connection
        connection.register_object(PATH, info.interfaces[0], service.call, None, None)

    def owned(_connection, _name):
        print("ready", flush=True)

    def lost(_connection, _name):
        print("could not own " + NAME, file=sys.stderr, flush=True)
        loop.quit()

    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, acquired, owned, lost)
    GLib.timeout_add(100, service.watch)
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
