# Debian packages, by what needs them. Sourced by run.sh and test.sh.
BUILD_PACKAGES=(cmake make g++ pkg-config zlib1g-dev qt6-base-dev libgl-dev fonts-noto-cjk)
RUN_PACKAGES=(xvfb xauth x11-utils xdotool imagemagick)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool desktop-file-utils clang-format clang libclang-rt-14-dev libfuzzer-14-dev
    g++-mingw-w64-x86-64-posix wine wine64)
