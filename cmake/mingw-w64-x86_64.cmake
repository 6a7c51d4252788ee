# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 toolchain
# (g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64).
#
# Used on its own to build Qt for Windows (scripts/build-qt-windows.sh), and
# chain-loaded by that Qt's qt.toolchain.cmake when the program is built for
# Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)

# The posix thread model: Qt 6 needs std::thread and std::mutex, which the
# win32 model of Debian's MinGW GCC 12 lacks.
find_program(CMAKE_C_COMPILER NAMES ${MINGW_TRIPLET}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${MINGW_TRIPLET}-g++-posix REQUIRED)
# CMake does not derive the binutils' prefix from a compiler name that ends in
# -posix, so they are named here.
find_program(CMAKE_RC_COMPILER NAMES ${MINGW_TRIPLET}-windres REQUIRED)
find_program(CMAKE_AR NAMES ${MINGW_TRIPLET}-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES ${MINGW_TRIPLET}-ranlib REQUIRED)
find_program(CMAKE_NM NAMES ${MINGW_TRIPLET}-nm)
find_program(CMAKE_OBJCOPY NAMES ${MINGW_TRIPLET}-objcopy)
find_program(CMAKE_OBJDUMP NAMES ${MINGW_TRIPLET}-objdump)
find_program(CMAKE_STRIP NAMES ${MINGW_TRIPLET}-strip)

# Headers and libraries come from the MinGW sysroot (and from the prefixes
# that a Qt toolchain file adds), programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must not hand the build machine's Linux libraries (xcb,
# fontconfig, ...) to a Windows build: look in the MinGW sysroot only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/${MINGW_TRIPLET}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} /)

# Programs made here run under Wine when CMake or CTest has to run them
# (try_run, the icon drawn at build time, tests): the program's build sets
# CMAKE_CROSSCOMPILING_EMULATOR to a Wine wrapper (cmake/Windows.cmake).
