# Cross-compiling the core for wasm32-wasi with Debian's clang, lld,
# wasi-libc and libc++ for wasm32: clang 19 (Debian 13) or 16 (Debian 12).
# Debian's clang does not find the wasm32 libc++ headers by itself, hence
# -stdlib++-isystem; that libc++abi has no exceptions, hence -fno-exceptions.
# The module is a reactor: no main, its functions exported by name.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(LEDCALC_WASM ON)

find_program(LEDCALC_WASM_CLANGXX NAMES clang++-19 clang++-16 clang++ REQUIRED)
set(CMAKE_CXX_COMPILER ${LEDCALC_WASM_CLANGXX})
# The archiver of the same LLVM, which indexes wasm objects (GNU ar
# cannot, and another LLVM's may not read this one's bitcode).
string(REGEX MATCH "-[0-9]+$" llvm_suffix ${LEDCALC_WASM_CLANGXX})
find_program(LEDCALC_WASM_AR NAMES llvm-ar${llvm_suffix} REQUIRED)
find_program(LEDCALC_WASM_RANLIB NAMES llvm-ranlib${llvm_suffix} REQUIRED)
set(CMAKE_AR ${LEDCALC_WASM_AR})
set(CMAKE_RANLIB ${LEDCALC_WASM_RANLIB})
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(LEDCALC_WASM_CXX_INCLUDE /usr/include/wasm32-wasi/c++/v1)
set(CMAKE_CXX_FLAGS_INIT "-stdlib++-isystem ${LEDCALC_WASM_CXX_INCLUDE} -fno-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mexec-model=reactor -Wl,--strip-all")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
