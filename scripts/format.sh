#!/usr/bin/env bash
# Formats the sources in place; with --check it only reports what would change.
source "$(dirname "$0")/common.sh"

options=(-i)
[[ ${1:-} == --check ]] && options=(--dry-run --Werror)
find "${program_folders[@]}" bench tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 32 clang-format "${options[@]}"
