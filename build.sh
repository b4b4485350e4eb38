#!/usr/bin/env bash
# The project's two commands:
#   ./build.sh run [ARGS]   build incrementally in build/ and run the festrel program with ARGS
#   ./build.sh test         build and run the whole test suite, then again with ASan+UBSan
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages the build and the tests need.
PACKAGES=(
    cmake ninja-build g++ pkg-config
    qtbase5-dev qtdeclarative5-dev qttools5-dev-tools qtdeclarative5-dev-tools
    qml-module-qttest qml-module-qtquick2 qml-module-qtquick-window2
    qml-module-qtquick-controls2 qml-module-qtquick-layouts
    flex bison libbenchmark-dev
    python3 python3-icalendar python3-convertdate python3-lunardate dpkg-dev
    clang libclang-rt-14-dev valgrind
)

ensure_packages() {
    local missing=() p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "build.sh: installing ${missing[*]}" >&2
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    else
        echo "build.sh: missing packages; install them with:" >&2
        echo "sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# configure DIR [CMAKE ARGS...]: configure once, then build incrementally.
build_in() {
    local dir=$1; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir"
}

jobs() { nproc 2>/dev/null || echo 2; }

run_tests() {
    local dir=$1
    ctest --test-dir "$dir" --output-on-failure -j "$(jobs)" -LE manual
}

cmd=${1:-}
[ $# -gt 0 ] && shift
case "$cmd" in
run)
    ensure_packages
    build_in build >&2
    exec build/cli/festrel "$@"
    ;;
test)
    ensure_packages
    build_in build
    run_tests build
    # Same suite with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the run.
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    build_in build-asan -DCMAKE_BUILD_TYPE=Debug -DFESTREL_SANITIZE=ON -DFESTREL_BUILD_BENCHMARKS=OFF
    run_tests build-asan
    ;;
*)
    echo "usage: ./build.sh run [ARGS...] | ./build.sh test" >&2
    exit 2
    ;;
esac
