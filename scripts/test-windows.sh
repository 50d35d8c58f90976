#!/usr/bin/env bash
# Builds for Windows, then runs the tests and a day's work under Wine. Arguments go to ctest.
# Start it on a display of its own: xvfb-run -a -s "-screen 0 1366x768x24 -noreset" scripts/test-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh run test ci windows
./windows.sh
cmake --build --preset windows

# Wine's server holds the files of all the test programs that run at once, up to about 110 for each, and a login's
# usual limit of 1024 is not enough for many. Take what the hard limit allows, and run no more at once than that covers.
ulimit -Sn "$(ulimit -Hn)" 2>/dev/null || true # an unlimited hard limit is no number to set
jobs=$(($(ulimit -Sn) / 160))
((jobs >= 1)) || jobs=1
((jobs <= $(nproc))) || jobs=$(nproc)

WINEPREFIX=$(mktemp -d)
export WINEPREFIX LC_ALL=C.UTF-8 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=" # no offers to install or to debug
trap 'wineserver -k; wineserver -w; rm -rf "$WINEPREFIX"' EXIT
wineserver -p
wineboot --init
# On a desktop of Wine's own. Under an X window manager, Wine loses key releases and the focus when windows close.
wine reg add 'HKCU\Software\Wine\AppDefaults\tavrik.exe\Explorer' /v Desktop /d tavrik
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v tavrik /d 1366x768

# Now and then Wine fails to start a test program at all: it ends at once and prints nothing. Such a test gets a second try.
ctest --preset windows --parallel "$jobs" --repeat until-pass:2 "$@"
tests/days_work.py build-windows/tavrik.exe
