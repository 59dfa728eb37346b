#!/usr/bin/env bash
# Runs clang-tidy over the programs' sources, or over the files named. It is slow, so CI leaves it out.
source "$(dirname "$0")/common.sh"

install_missing_packages clang-tidy-16
build default programs

files=("$@")
((${#files[@]})) || mapfile -t files < <(find "${program_folders[@]}" -name '*.cpp')
printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 1 clang-tidy-16 -p build --quiet
