#!/usr/bin/env bash
# Formats the C++ sources. With --check it changes nothing and fails if it would have.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 clang-format "${mode[@]}"
