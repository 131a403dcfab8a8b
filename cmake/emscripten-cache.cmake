# Initial cache for configuring the whole tree with emscripten (emcmake cmake
# -C cmake/emscripten-cache.cmake ..., as tools/build-web.sh does): the core,
# form/, the page (web/) and stelvaro-calc,
# without the Qt window, the tests and benchmarks that need native libraries,
# or Debian's hardening flags, which are for ELF programs.
set(STELVARO_QT OFF CACHE BOOL "")
set(STELVARO_TESTS OFF CACHE BOOL "")
set(STELVARO_BENCH OFF CACHE BOOL "")
set(STELVARO_DEBIAN_BUILDFLAGS OFF CACHE BOOL "")
# Errors are exceptions in the page as well, WebAssembly's own: thrown and
# caught inside the module, not through a JavaScript wrapper around every call
# that may throw (smaller, and the window starts sooner). Optimised across
# files at link time: 1.7 KB less to send with brotli (2.3 off the module,
# 0.6 more in the script).
set(CMAKE_CXX_FLAGS "-fwasm-exceptions -flto" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "-fwasm-exceptions -flto" CACHE STRING "")
# The page is small as served: optimised for size first.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "")
