#!/usr/bin/env bash
# Builds the programs and starts the console.
source "$(dirname "$0")/scripts/common.sh"

build default programs
exec build/bin/MIRABO_Console "$@"
