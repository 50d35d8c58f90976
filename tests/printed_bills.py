#!/usr/bin/python3
"""Prints bills from the real program, through its dialog, to CUPS queues whose default paper is US Letter.

Usage: xvfb-run -a tests/printed_bills.py build/tavrik     (needs openbox, xdotool, cups and poppler-utils)
"""
import math
import re
import sys
import tempfile
from pathlib import Path

from clerk import MAIN, active_title, at_work, on, register_and_check_in, wait_until
from print_server import print_server, run

NEEDLES, LASER = "epson24", "laserjet"  # only the first takes paper of any size

# In millimetres: the width and length of the paper, and where the words begin and end across it.
A4 = (210, 297, 15.5, 196)
SHORT_FORM = (241.3, 139.7, 21.5, 221.3)
LONG_FORM = (241.3, 279.4, 21.5, 221.3)
FORM_ON_LETTER = (215.9, 279.4, 14.2, 203.2)  # at 94 %, between half an inch of margin above and below


def print_bill(queue, *box):
    """Also answers a box, given as its title and a key."""
    run("lpadmin", "-d", queue)
    on(MAIN, "alt+p")
    on("預覽", "alt+p")
    wait_until(lambda: active_title() == "列印", lambda: "The print dialog did not open.")
    on("列印", "Return")
    if box:
        on(*box)
    on("預覽", "Escape")


def expect(job, wanted):
    wait_until(job.exists, lambda: f"{job.name} did not arrive.")
    words = run("pdftotext", "-bbox", job, "-")

    def lengths(name):
        return [float(points) * 25.4 / 72 for points in re.findall(f'{name}="(.+?)"', words)]

    found = (*lengths("width"), *lengths("height"), min(lengths("xMin")), max(lengths("xMax")))
    if "ABC-123" not in words or len(found) != len(wanted) or math.dist(found, wanted) > 1:
        sys.exit(f"{job.name} measures {found}, and is not the bill of {wanted}.")


def choose_continuous_forms():
    on(MAIN, "alt+3", "=0000\n\n", *["shift+Tab"] * 3, "Return")
    on("更改密碼", "Return", *["Tab"] * 8, "=3", "Tab", "Tab", "Return")
    on("存檔成功", "Return")
    on("更改密碼", "alt+x")
    on(MAIN, "alt+1")


def write_13_lines():
    line = "=Labour\n\n1\n\n1000\n\n"
    on(MAIN, "alt+a", *[line] * 12, "alt+u", line, "alt+s")
    on("存檔成功", "Return")


def print_bills(jobs):
    register_and_check_in()
    print_bill(LASER)
    expect(jobs / "job-1.pdf", A4)

    choose_continuous_forms()
    print_bill(NEEDLES)
    expect(jobs / "job-2.pdf", SHORT_FORM)
    write_13_lines()
    print_bill(NEEDLES)
    expect(jobs / "job-3.pdf", LONG_FORM)

    print_bill(LASER, "紙張不符", "alt+n")
    print_bill(LASER, "紙張不符", "alt+y")
    expect(jobs / "job-4.pdf", FORM_ON_LETTER)

    # Held in the queue, as the fifth job only if the declined one was never sent.
    run("cupsdisable", NEEDLES)
    print_bill(NEEDLES, "印表機已停止", "Return")
    run("cupsenable", NEEDLES)
    expect(jobs / "job-5.pdf", LONG_FORM)


def main():
    with tempfile.TemporaryDirectory() as books, tempfile.TemporaryDirectory() as jobs:
        with print_server(Path(jobs), [NEEDLES, LASER]), at_work([Path(sys.argv[1]).resolve()], books):
            print_bills(Path(jobs))
    print("Printed bills: each arrived on its own paper, at full size.")


if __name__ == "__main__":
    main()
