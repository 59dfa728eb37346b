#!/usr/bin/env bash
# Builds everything and runs the tests. Options go to ctest: ./test.sh -R Catalog
source "$(dirname "$0")/scripts/common.sh"

run_tests default "$@"
