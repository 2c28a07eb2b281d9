# shellcheck shell=bash
# What every script shares: finding the project, installing its packages and building it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '==> %s\n' "$*" >&2; }

fail() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: install the equivalents of packaging/debian-packages.txt yourself."
        return
    fi
    local package missing=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done < <(grep -vE '^(#|$)' "$root/packaging/debian-packages.txt")
    ((${#missing[@]} > 0)) || return 0

    say "Installing missing packages: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure PRESET [cmake option...]
configure() {
    local preset=$1
    shift
    install_packages
    if [[ ! -f $root/build/$preset/build.ninja || $# -gt 0 ]]; then
        say "Configuring $preset"
        cmake -S "$root" --preset "$preset" "$@"
    fi
}

# build PRESET [target...]
build() {
    local preset=$1
    shift
    configure "$preset"
    say "Building $preset"
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
