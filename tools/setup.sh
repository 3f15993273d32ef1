# Shared by play.sh and test.sh, which source it: what the game needs, and how it gets installed.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config ca-certificates
    python3 python3-pil librsvg2-bin fonts-noto-core
    libsdl2-dev libsdl2-image-dev libfreetype-dev libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri
    libopenal-dev libogg-dev libvorbis-dev libtheora-dev
    libsqlite3-dev libcurl4-openssl-dev zlib1g-dev libyaml-cpp-dev libutfcpp-dev libfmt-dev
)
TEST_PACKAGES=(
    clang-format libgtest-dev libgmock-dev libcpp-httplib-dev default-jdk-headless
)

# Installs those of the named packages that are missing. Without apt it can only say what is needed.
install_missing() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian or Ubuntu. If the build fails, install your system's equivalents of:" >&2
        printf '  %s\n' "$@" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        if [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One unreachable third-party source fails the update, though the packages may be there all the same.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One job per core, but no more than fit into memory at about a gigabyte per compiler.
job_count() {
    local cores gigabytes
    cores=$(getconf _NPROCESSORS_ONLN)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo 2>/dev/null || true)
    if ((${gigabytes:-0} > 0 && gigabytes < cores)); then echo "$gigabytes"; else echo "$cores"; fi
}
