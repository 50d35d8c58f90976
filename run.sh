#!/usr/bin/env bash
# Builds Tavrik and starts it on the books in data/.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh run
[[ -f build/build.ninja ]] || cmake --preset release
cmake --build --preset release --target tavrik

mkdir -p data
cd data
exec ../build/tavrik
