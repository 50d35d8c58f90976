"""A private CUPS server on loopback, which keeps each job as the printer's driver would get it."""
import os
import re
import socket
import subprocess
from contextlib import contextmanager
from pathlib import Path

from clerk import running, wait_until

SETTINGS = """Listen {address}
Browsing No
LogLevel error
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
"""
FOLDERS = ("ServerRoot", "ServerBin", "StateDir", "CacheDir", "RequestRoot", "TempDir")
PLACES = (*FOLDERS, "AccessLog", "PageLog", "Printcap")  # or it would use those of the system
BACKEND = """#!/bin/sh
cat >"{folder}/arriving" && mv "{folder}/arriving" "{folder}/job-$1.pdf"
"""


def run(*command):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, encoding="utf-8").stdout


def free_port():
    with socket.create_server(("127.0.0.1", 0)) as probe:
        return probe.getsockname()[1]


@contextmanager
def print_server(folder, drivers):
    """Serves every program started from here on, with a queue named after each of these stock drivers.

    Job n arrives as job-n.pdf in the folder.
    """
    os.environ["CUPS_SERVER"] = f"127.0.0.1:{free_port()}"
    os.environ["PATH"] += ":/usr/sbin"
    for name in (*FOLDERS, "ServerBin/backend"):
        (folder / name).mkdir()
    for shared, mode in (folder, 0o755), (folder / "TempDir", 0o1777):
        shared.chmod(mode)  # the filters run as another user
    for name in ("daemon", "filter"):
        (folder / "ServerBin" / name).symlink_to(Path("/usr/lib/cups") / name)
    backend = folder / "ServerBin/backend/keep"
    backend.write_text(BACKEND.format(folder=folder))
    backend.chmod(0o700)
    (folder / "cupsd.conf").write_text(SETTINGS.format(address=os.environ["CUPS_SERVER"]))
    places = "".join(f"{name} {folder / name}\n" for name in PLACES)
    (folder / "cups-files.conf").write_text(places + "ErrorLog stderr\n")
    run("ppdc", "-d", folder, "/usr/share/cups/drv/sample.drv")

    with running("cupsd", "-f", "-c", folder / "cupsd.conf", "-s", folder / "cups-files.conf"):
        wait_until(lambda: "is running" in run("lpstat", "-r"), lambda: "The print server did not start.")
        for name in drivers:
            # The job is laid on its paper as ever, but not turned into the printer's language.
            driver = folder / f"{name}.ppd"
            driver.write_text(re.sub(r"\*cupsFilter: .*", '*cupsFilter: "application/vnd.cups-pdf 0 -"',
                                     driver.read_text("latin-1")), "latin-1")
            run("lpadmin", "-p", name, "-v", "keep:/", "-P", driver, "-E")
        yield
