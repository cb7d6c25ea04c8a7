# Sourced by ./play, ./check and the other scripts, from the project's root.

# Installs whatever the machine lacks of packages.txt and of the arguments.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt) "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing Debian packages: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "That needs root, so apt-get is run through sudo, which may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build "$2" --target "${3:-all}"
}
