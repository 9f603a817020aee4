#!/usr/bin/env bash
# Fails on any C++ file that clang-format (.clang-format) would change, naming it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "format: every C++ file is formatted"
