# Cross-building the whole program for 64-bit ARM with Debian's cross
# compiler (g++-aarch64-linux-gnu), against an arm64 Debian tree made by
# tools/make-arm64-sysroot.sh; the tests run under qemu-user in that tree:
#   cmake --preset arm64   (build-arm64)
# The tree is STELVARO_ARM64_SYSROOT (cache or environment), by default
# ~/.cache/stelvaro/sysroot-arm64, where the script puts it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The package's architecture, and the one dpkg-buildflags gives its flags for.
set(STELVARO_DEBIAN_ARCH arm64)
set(ENV{DEB_HOST_ARCH} ${STELVARO_DEBIAN_ARCH})

if(NOT STELVARO_ARM64_SYSROOT)
  if(DEFINED ENV{STELVARO_ARM64_SYSROOT})
    set(STELVARO_ARM64_SYSROOT "$ENV{STELVARO_ARM64_SYSROOT}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(STELVARO_ARM64_SYSROOT "$ENV{XDG_CACHE_HOME}/stelvaro/sysroot-arm64")
  else()
    set(STELVARO_ARM64_SYSROOT "$ENV{HOME}/.cache/stelvaro/sysroot-arm64")
  endif()
endif()
set(STELVARO_ARM64_SYSROOT "${STELVARO_ARM64_SYSROOT}" CACHE PATH "The arm64 Debian tree to build against")
# Checks run in projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STELVARO_ARM64_SYSROOT)
if(NOT EXISTS "${STELVARO_ARM64_SYSROOT}/.stelvaro-sysroot")
  message(FATAL_ERROR "No complete arm64 tree at ${STELVARO_ARM64_SYSROOT}: make it with\n"
                      "  tools/make-arm64-sysroot.sh ${STELVARO_ARM64_SYSROOT}\n"
                      "(tools/build-arm64.sh does that by itself).")
endif()

set(CMAKE_SYSROOT "${STELVARO_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH "${STELVARO_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${STELVARO_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${STELVARO_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${STELVARO_ARM64_SYSROOT}/usr/share/pkgconfig")

# moc, rcc and uic run on the build machine: its own Qt's, which must be the
# very Qt the tree holds, or the generated code would not fit its headers.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake")
set(stelvaro_target_qt "${STELVARO_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/cmake/Qt6/Qt6ConfigVersionImpl.cmake")
if(EXISTS "${stelvaro_target_qt}")
  file(STRINGS "${stelvaro_target_qt}" stelvaro_line REGEX "^set\\(PACKAGE_VERSION \"[0-9.]+\"\\)")
  string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" stelvaro_target_qt_version "${stelvaro_line}")
  foreach(tool moc rcc uic)
    execute_process(COMMAND /usr/lib/qt6/libexec/${tool} -v OUTPUT_VARIABLE stelvaro_tool_output
                    ERROR_VARIABLE stelvaro_tool_output RESULT_VARIABLE stelvaro_tool_result
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" stelvaro_tool_version "${stelvaro_tool_output}")
    if(NOT stelvaro_tool_result EQUAL 0 OR NOT stelvaro_tool_version STREQUAL stelvaro_target_qt_version)
      message(FATAL_ERROR
        "The arm64 tree's Qt is ${stelvaro_target_qt_version}, but this machine's ${tool} "
        "(/usr/lib/qt6/libexec/${tool}) says '${stelvaro_tool_output}'. Bring both to the same "
        "Qt: upgrade the machine's qt6-base-dev-tools, or make the tree anew "
        "(remove ${STELVARO_ARM64_SYSROOT}, run tools/make-arm64-sysroot.sh).")
    endif()
  endforeach()
endif()

# CTest (and test discovery) runs every target program through qemu in the
# tree. qemu's -L does not reach every way a program looks at files, so Qt
# is told where its plugins are; the flag tells the tests they run emulated.
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-aarch64 -L "${STELVARO_ARM64_SYSROOT}"
    -E "QT_PLUGIN_PATH=${STELVARO_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/qt6/plugins"
    -E STELVARO_EMULATED=1)
