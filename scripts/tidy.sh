#!/usr/bin/env bash
# Runs the checks of .clang-tidy over src/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Only for its compile commands: clang cannot read GCC's precompiled headers.
cmake -S . -B build-tidy -G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DBUILD_TESTING=OFF >/dev/null
find src -name '*.cpp' -print0 | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build-tidy --quiet 2>&1 |
    sed '/warnings\? generated/d'
