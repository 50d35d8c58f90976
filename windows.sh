#!/usr/bin/env bash
# Builds build-windows/tavrik.exe, which needs nothing but Windows. The first time, it also builds Qt.
set -euo pipefail
cd "$(dirname "$0")"
qt=${XDG_CACHE_HOME:-$HOME/.cache}/tavrik/qt-windows

scripts/install-packages.sh run windows
scripts/windows-qt.sh "$qt"
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt"
cmake --build --preset windows --target tavrik
