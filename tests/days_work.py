#!/usr/bin/python3
"""A day's work on the real program, by keyboard, from an empty folder; then another reader checks the books.

Usage: xvfb-run -a tests/days_work.py build/tavrik     (needs openbox, xdotool and python3-dbfread)
A tavrik.exe is run by Wine; scripts/test-windows.sh prepares for that.
"""
import shutil
import sys
import tempfile
from pathlib import Path

from clerk import MAIN, at_work, on, register_and_check_in
from dbfread import DBF


def write_items():
    on(MAIN, "alt+a", "F3")
    on("Enter選定", "End", "Up", "Return")
    on(MAIN, "=\n\n4\n\n350\n\n", "=Labour\n\n1\n\n1000\n85", "alt+s")
    on("存檔成功", "Return")


def settle_on_account():
    # Mark, pay date, method, invoice, discount, allowance, tax, received.
    on(MAIN, "alt+z", "=-\nCash\n\n\n50\n\n1000\n\n")
    on("存檔成功", "Return")


def preview():
    on(MAIN, "alt+p")
    on("預覽", "Escape")


def archive():
    on(MAIN, "alt+k")
    on("歸檔完成", "Return")
    on("現場沒有車號", "Return")


def begin_payment():
    on(MAIN, "alt+3", "=0000\n\n", "Tab", "Return", "alt+l")
    on("客戶簽帳入金", "=700\n\n\n\n\n")


def check_books(folder):
    def expect(table, fields, rows):
        found = [tuple(row[field] for field in fields.split())
                 for row in DBF(folder / f"{table}.dbf", lowernames=True)]
        if found != rows:
            sys.exit(f"{table} holds {found}, not {rows}")

    expect("cardtb", "num make name", [("ABC-123", "TOYOTA ALTIS", "Chen")])
    expect("wkwk", "num", [])
    expect("carwk2", "num aa1 ntb_1 ntb_2 nt ntx_1 intt insm inman",
           [("ABC-123", "機油", 1400, 850, 2250, 50, 1000, 1200, "-")])
    expect("carwkwk", "num insm ntx_2", [("ABC-123", 1200, None), ("ABC-123", None, 700)])
    expect("day_amt", "paid_no paiditem income", [("B001", "工廠現入", 1000), ("B002", "欠帳入金", 700)])


def main():
    program = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory(prefix="許記 修車廠 ") as folder, tempfile.TemporaryDirectory() as elsewhere:
        # On Windows the program stands in the data folder, with no other file to help it, and a shortcut may start
        # it in any folder.
        if program.suffix == ".exe":
            command, start_in = ["wine", shutil.copy(program, folder)], elsewhere
        else:
            command, start_in = [program], folder
        with at_work(command, start_in):
            register_and_check_in()
            write_items()
            settle_on_account()
            preview()
            archive()
            begin_payment()
            on("客戶簽帳入金", "alt+s")
            on("簽帳入金完成", "Return")
        check_books(Path(folder))
    print("A day's work: the books are right.")


if __name__ == "__main__":
    main()
