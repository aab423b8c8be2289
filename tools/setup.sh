# Sourced by ./play and ./check: the packages they need, and how they are installed.

game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libzstd-dev libgl1 libegl1 libgl1-mesa-dri
    libpango1.0-dev libcairo2-dev librsvg2-dev fonts-vollkorn fonts-noto-core fonts-noto-cjk
    libopenal-dev libsndfile1-dev
    libsqlite3-dev libmbedtls-dev libcurl4-openssl-dev ca-certificates xdg-utils
    nlohmann-json3-dev libyaml-cpp-dev libglm-dev libfmt-dev libcli11-dev
)
check_packages=(
    clang-format libgtest-dev libgmock-dev libcpp-httplib-dev openssl xvfb xauth xdotool imagemagick jq sqlite3
)

is_installed() {
    [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null | head -n 1)" = installed ]
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Orlivane needs what Debian calls: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Orlivane needs these packages; install them as root: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
