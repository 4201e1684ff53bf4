# Hunspell, the spelling library. The Windows tree compiles it from Debian's
# source package (unpacked by scripts/lib/debian_sources.sh) as a static
# library; the native tree links Debian's libhunspell-dev. Either way the
# target is Celdana::hunspell, with the include folder of hunspell.hxx.
if(CELDANA_WINDOWS)
  set(HUNSPELL_SOURCE_DIR ${CELDANA_THIRD_PARTY_SOURCES}/hunspell/src/hunspell)
  if(NOT EXISTS ${HUNSPELL_SOURCE_DIR}/hunspell.hxx)
    message(FATAL_ERROR "Hunspell's sources are missing in '${HUNSPELL_SOURCE_DIR}': "
                        "build the Windows tree through scripts/lib/common.sh (build_win64), which fetches them")
  endif()
  file(GLOB HUNSPELL_SOURCES ${HUNSPELL_SOURCE_DIR}/*.cxx)
  add_library(hunspell STATIC ${HUNSPELL_SOURCES})
  target_compile_definitions(hunspell PUBLIC HUNSPELL_STATIC PRIVATE BUILDING_LIBHUNSPELL)
  target_include_directories(hunspell SYSTEM PUBLIC ${HUNSPELL_SOURCE_DIR})
  # The library's own code is not ours to keep warning-free.
  target_compile_options(hunspell PRIVATE -w -O2)
  add_library(Celdana::hunspell ALIAS hunspell)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET GLOBAL hunspell)
  add_library(Celdana::hunspell ALIAS PkgConfig::HUNSPELL)
endif()

# Debian's dictionaries, for the tests and the programs of both trees.
set(CELDANA_HUNSPELL_DICTIONARIES /usr/share/hunspell CACHE PATH "Folder of Debian's Hunspell dictionaries")
