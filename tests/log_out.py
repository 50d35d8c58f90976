#!/usr/bin/python3
"""Logs out of a desktop while the real program runs, as an X session manager does it.

Usage: xvfb-run -a tests/log_out.py build/tavrik     (needs openbox, xdotool and python3-dbfread)
"""
import os
import select
import sys
import tempfile
from ctypes import CDLL, CFUNCTYPE, POINTER, byref, c_char_p, c_int, c_ulong, c_void_p, create_string_buffer
from pathlib import Path

from clerk import MAIN, PATIENCE, on, register_and_check_in, running, window_manager
from dbfread import DBF

ice, sm = CDLL("libICE.so.6"), CDLL("libSM.so.6")
ice.IceAcceptConnection.restype = c_void_p
ice.IceComposeNetworkIdList.restype = c_char_p
SAVE_BOTH = INTERACT_ANY = 2
Callback = CFUNCTYPE(c_int, c_void_p, c_void_p, c_int)


class SessionManager:
    """Serves one program, through libSM."""

    def __init__(self):
        self.client = self.is_saved = self.is_cancelled = None
        # In the order of SmsCallbacks; most need no answer.
        self.handlers = [Callback(handler) for handler in
                         [self.register, self.interact, self.interacted] + [lambda *_: 0] * 2
                         + [self.saved] + [lambda *_: 0] * 4]
        self.on_client = CFUNCTYPE(c_int, c_void_p, c_void_p, POINTER(c_ulong), POINTER(Callback), c_void_p)(self.greet)
        self.trust = CFUNCTYPE(c_int, c_char_p)(lambda host: host.startswith(b"local/"))
        count, listeners, error = c_int(), POINTER(c_void_p)(), create_string_buffer(256)
        ice._IceTransNoListen(b"tcp")
        if not (sm.SmsInitialize(b"test", b"1", self.on_client, None, self.trust, len(error), error)
                and ice.IceListenForConnections(byref(count), byref(listeners), len(error), error)):
            sys.exit(error.value.decode())
        self.listener = c_void_p(listeners[0])
        ice.IceSetHostBasedAuthProc(self.listener, self.trust)
        self.address = ice.IceComposeNetworkIdList(1, listeners).decode()

    def greet(self, _client, _data, mask, callbacks, _failure):
        mask[0] = 2 ** len(self.handlers) - 1
        for index, handler in enumerate(self.handlers):
            callbacks[2 * index] = handler
        return True

    def register(self, client, *_):
        self.client = c_void_p(client)
        return sm.SmsRegisterClientReply(self.client, b"tavrik")

    def interact(self, *_):
        return sm.SmsInteract(self.client)

    def interacted(self, _client, _data, cancels):
        self.is_cancelled = bool(cancels)
        if cancels:
            sm.SmsShutdownCancelled(self.client)
        return 0

    def saved(self, *_):
        self.is_saved = True
        return 0

    def serve_until(self, condition):
        while not condition():
            await_input(ice.IceConnectionNumber(self.connection))
            ice.IceProcessMessages(self.connection, None, None)

    def accept(self):
        await_input(ice.IceGetListenConnectionNumber(self.listener))
        self.connection = c_void_p(ice.IceAcceptConnection(self.listener, byref(c_int())))
        self.serve_until(lambda: self.client)

    def log_out(self):
        """False if the program holds it up."""
        self.is_saved = self.is_cancelled = False
        sm.SmsSaveYourself(self.client, SAVE_BOTH, True, INTERACT_ANY, False)
        self.serve_until(lambda: self.is_saved)
        if not self.is_cancelled:
            sm.SmsDie(self.client)
        return not self.is_cancelled


def await_input(descriptor):
    if not select.select([descriptor], [], [], PATIENCE)[0]:
        sys.exit("The program does not answer the session manager.")


def main():
    desktop = SessionManager()
    with tempfile.TemporaryDirectory() as folder, window_manager():
        environment = os.environ | {"SESSION_MANAGER": desktop.address}
        with running(Path(sys.argv[1]).resolve(), cwd=folder, env=environment) as program:
            desktop.accept()
            on("建立資料庫", "Return")
            register_and_check_in()

            on(MAIN, "alt+a", "alt+x")
            on("放棄編輯")
            if desktop.log_out():
                sys.exit("An order that was being written did not hold up the log-out.")
            on("放棄編輯", "Return")

            # The question shows that the keys before it have arrived, and is a window that must not matter.
            on(MAIN, "alt+8", "=Closed on Sunday", "alt+q")
            on("離開程式")
            if not desktop.log_out() or program.wait(PATIENCE):
                sys.exit("The program did not end with the desktop.")
        notes = [row["a_3"] for row in DBF(Path(folder) / "edit_a.dbf", lowernames=True)]
        if notes != ["Closed on Sunday"]:
            sys.exit(f"The whiteboard holds {notes}.")
    print("A log-out: nothing is lost.")


if __name__ == "__main__":
    main()
