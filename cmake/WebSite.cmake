# The web page within the native build: where Debian's wasm32-wasi
# toolchain is installed, the core is built for WebAssembly in build/wasm
# (a configure of its own, cmake/wasm32-wasi.cmake) and the site is put
# together in build/web; elsewhere the page is skipped with a message.
option(LEDCALC_WEB "Build the web page where the wasm32-wasi toolchain is installed" ON)
set(LEDCALC_WEB_SITE OFF)
if(NOT LEDCALC_WEB OR NOT TARGET web_core)
  return()
endif()

find_program(LEDCALC_WASM_CLANGXX_PROBE NAMES clang++-19 clang++-16 clang++)
set(wasm_parts
  /usr/include/wasm32-wasi/c++/v1/string
  /usr/lib/wasm32-wasi/libc.a
  /usr/lib/wasm32-wasi/libc++.a)
set(wasm_missing "")
foreach(part IN LISTS wasm_parts)
  if(NOT EXISTS ${part})
    list(APPEND wasm_missing ${part})
  endif()
endforeach()
if(LEDCALC_WASM_CLANGXX_PROBE)
  string(REGEX MATCH "-[0-9]+$" wasm_suffix ${LEDCALC_WASM_CLANGXX_PROBE})
  find_program(LEDCALC_WASM_AR_PROBE NAMES llvm-ar${wasm_suffix})
  if(NOT LEDCALC_WASM_AR_PROBE)
    list(APPEND wasm_missing llvm-ar${wasm_suffix})
  endif()
else()
  list(APPEND wasm_missing clang++)
endif()
if(wasm_missing)
  message(STATUS "web: the web page is skipped, its wasm32-wasi toolchain is not installed "
                 "(missing: ${wasm_missing}); scripts/install-web-deps installs it")
  return()
endif()

include(ExternalProject)
# The inner build runs beside the outer one, which does not share its jobs:
# a few of its own, at most as many as there are cores.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
set(wasm_jobs 4)
if(cores LESS wasm_jobs)
  set(wasm_jobs ${cores})
endif()
set(LEDCALC_WASM_DIR ${CMAKE_BINARY_DIR}/wasm)
set(LEDCALC_SITE_DIR ${CMAKE_BINARY_DIR}/web)
ExternalProject_Add(web_wasm
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${LEDCALC_WASM_DIR}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS --toolchain ${PROJECT_SOURCE_DIR}/cmake/wasm32-wasi.cmake -DLEDCALC_WERROR=${LEDCALC_WERROR}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${LEDCALC_WASM_DIR} --parallel ${wasm_jobs}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${PROJECT_SOURCE_DIR}/web/site -DWASM=${LEDCALC_WASM_DIR}/web/ledcalc_core.wasm
          -DICON=${PROJECT_SOURCE_DIR}/windows/resources/app-icon.svg -DOUT=${LEDCALC_SITE_DIR}
          -P ${PROJECT_SOURCE_DIR}/web/assemble_site.cmake
  DEPENDS web_wasm
  COMMENT "Putting the web page together in ${LEDCALC_SITE_DIR}")
set(LEDCALC_WEB_SITE ON)
