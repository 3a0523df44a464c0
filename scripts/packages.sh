# The Debian packages that building, testing and running need. Sourced by ./dev.

PACKAGES=(
    cmake ninja-build g++ googletest python3 git
    g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
    clang clang-format clang-tidy libclang-rt-dev
    wine wine64 wine32:i386 qemu-user
    xvfb locales fonts-wqy-zenhei fonts-dejavu-core
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    local package missing=()
    for package in "${PACKAGES[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing ${missing[*]}"
    as_root dpkg --add-architecture i386
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
