# CMake toolchain for Debian arm64 (aarch64), built on an x86-64 Debian with
# g++-aarch64-linux-gnu and the arm64 libraries installed by multiarch
# (libutf8proc-dev:arm64 and the like); tools/arm64-test.sh uses it. The
# tests and the build's own run of pigen go through qemu's user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The programs load the arm64 C library of multiarch (/lib/ld-linux-aarch64.so.1),
# the same the other arm64 libraries were built with; qemu's -L with the cross
# compiler's own older copy under /usr/aarch64-linux-gnu makes threads hang.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
# pkg-config must see the arm64 libraries only, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
