# shellcheck shell=bash
# What ./play, ./check and .ci/run share: the packages that the project needs, and how it is built.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)

# Names are those of Debian 12.
build_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    # the game
    libsdl2-dev libsdl2-image-dev libbox2d-dev libraqm-dev libfreetype-dev libopenal-dev libsqlite3-dev
    libcurl4-openssl-dev ca-certificates libyaml-cpp-dev libfmt-dev libcli11-dev
    # OpenGL ES, also without a graphics card or a display
    libgles-dev libgles2 libegl1 libegl-mesa0 libglx-mesa0 libgl1-mesa-dri
    # the baker
    librsvg2-dev libxml2-dev
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; make sure that you have the likes of: $*" >&2
        return
    fi
    local installed package missing=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    as_root apt-get update >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: everything, if no target is named.
build() {
    local preset=$1
    shift
    install_missing "${build_packages[@]}"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}" >&2
}

# run_tests PRESET
run_tests() {
    (cd "$root" && ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --no-tests=error)
}
