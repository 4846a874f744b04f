# Puts the site together in OUT: the page's files from SITE, the core
# module from WASM, the icon from ICON, and the service worker with the
# list of files and a version that changes whenever any of them does.
# Usage: cmake -DSITE=web/site -DWASM=build/wasm/web/ledcalc_core.wasm
#              -DICON=windows/resources/app-icon.svg -DOUT=build/web -P web/assemble_site.cmake
foreach(var SITE WASM ICON OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "assemble_site: ${var} is not set")
  endif()
  get_filename_component(${var} ${${var}} ABSOLUTE)
endforeach()

file(GLOB_RECURSE page_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM page_files sw.js)
file(REMOVE_RECURSE ${OUT})
foreach(file IN LISTS page_files)
  configure_file(${SITE}/${file} ${OUT}/${file} COPYONLY)
endforeach()
configure_file(${WASM} ${OUT}/ledcalc_core.wasm COPYONLY)
configure_file(${ICON} ${OUT}/icon.svg COPYONLY)

set(files ${page_files} ledcalc_core.wasm icon.svg)
list(SORT files)
set(hashes "")
set(quoted "'./'")
foreach(file IN LISTS files)
  file(SHA256 ${OUT}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 12 LEDCALC_SITE_VERSION)
set(LEDCALC_SITE_FILES ${quoted})
configure_file(${SITE}/sw.js ${OUT}/sw.js @ONLY)
file(WRITE ${OUT}/version.txt "${LEDCALC_SITE_VERSION}\n")
message(STATUS "web: site ${LEDCALC_SITE_VERSION} in ${OUT}")
