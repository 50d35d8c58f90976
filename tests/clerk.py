"""Works the real program from the keyboard, on the current X display. Needs openbox and xdotool."""
import os
import subprocess
import sys
import time
from contextlib import contextmanager

MAIN = "Tavrik 汽車維修管理系統(dido)"
PATIENCE = 30  # seconds


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, encoding="utf-8").stdout.strip()


def wait_until(condition, failure):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(failure())
        time.sleep(0.05)


def active_title():
    return xdotool("getwindowfocus", "-f", "getwindowname")


def on(title, *keys):
    """Waits for the window with these words in its title, then presses the keys; a "=" begins a text."""
    wait_until(lambda: title.replace(" ", "") in active_title().replace(" ", ""),
               lambda: f"Waited for the window {title!r}, but {active_title()!r} is in front.")
    for key in keys:
        if key.startswith("="):
            xdotool("type", "--", key[1:].replace("\n", "\r"))
        else:
            xdotool("key", key)


@contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.kill()


@contextmanager
def window_manager():
    os.environ["LC_ALL"] = "C.UTF-8"
    with running("openbox", "--startup", "echo ready", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as manager:
        # It may miss a window that opens while it is starting.
        if not manager.stdout.readline():
            sys.exit("The window manager did not start.")
        yield


@contextmanager
def at_work(command, folder):
    """Starts the program in an empty folder and has it create the books; leaves it by its own door."""
    with window_manager(), running(*command, cwd=folder) as program:
        on("建立資料庫", "Return")
        yield
        on(MAIN, "alt+q")
        on("離開程式", "Return")
        if status := program.wait(PATIENCE):
            sys.exit(f"The program ended with status {status}.")


def register_and_check_in():
    on(MAIN, "alt+2", "alt+a")
    on("輸入", "=abc-123\n\n")
    on(MAIN, "=TOYOTA ALTIS\nChen\n", "alt+s")
    on("存檔成功", "Return")
    on(MAIN, "alt+1")
    on("現場沒有車號", "Return")
    on(MAIN, "alt+l")
    on("輸入", "=abc-123\n\n")
    on("登記完成", "Return")
