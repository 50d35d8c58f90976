#!/usr/bin/env bash
# Builds everything and runs all tests. Needs no display. Arguments go to ctest, such as: -R Archiv
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh run test
[[ -f build/build.ninja ]] || cmake --preset release
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
