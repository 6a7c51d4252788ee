# shellcheck shell=bash
# Sourced by the set-up scripts: installs Debian packages, only those that
# are missing.
#
#   install_missing PACKAGE...
#
# Runs apt-get through sudo unless run as root, without recommends (the Wine
# prefix relies on that: no 32-bit Wine, no fonts-wine). It says what it
# installs on standard error: scripts that print a result on their last line
# keep standard output for it.

install_missing() {
    local package status
    local missing=()
    for package in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [ "$status" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "$(basename "$0" .sh): installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}
