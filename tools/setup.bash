# The set-up that ./play and ./check share: the Debian packages, then a configured and built tree.
# Sourced, not run; the caller has `set -euo pipefail`.

# Installs whatever of packages.txt is missing, in one apt-get call.
install_missing_packages() {
    local wanted missing=() package
    wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt)
    for package in $wanted; do
        if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != "install ok installed" ]]; then
            missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return

    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# Configures with a CMake preset and builds its folder; KELTO_JOBS caps the build jobs.
configure_and_build() {
    local preset=$1 folder=$2
    cmake --preset "$preset" >/dev/null
    cmake --build "$folder" -j "${KELTO_JOBS:-$(nproc)}"
}
