# Sourced by the entry scripts: moves to the project's root and offers the set-up steps.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

program_folders=(console controls launcher pipe platform translator)

# install_missing_packages [EXTRA PACKAGE...]
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi

    local package missing=()
    for package in $(grep -v '^#' scripts/packages.txt) "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing: ${missing[*]}" >&2
            echo "Installing them needs root, and sudo is not installed. As root, run:" >&2
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            echo "and then start this command again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi

    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    build "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
