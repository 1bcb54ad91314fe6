#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-sanitize and runs the test suite
# there, leak checks on. Qt's and the system libraries' own leaks are
# suppressed in scripts/lsan.supp; none of the project's are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CXX=clang++ CC=clang cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAMBRELL_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build "$root/build-sanitize" -j2
# No strict_string_checks: libxkbcommon-x11 hands strndup buffers without a
# terminating NUL, which strndup allows.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$root/build-sanitize"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
