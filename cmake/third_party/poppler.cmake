# Poppler reads PDF documents. The native tree links Debian's
# libpoppler-private-dev; the Windows tree builds FreeType first, then
# Poppler's own library, both static and built with the project's MinGW
# toolchain from Debian's source packages (CELDANA_THIRD_PARTY_SOURCES), once
# per build tree: ExternalProject keeps their build folders and builds them
# again only if they are gone. Every optional part is off: no Qt, GLib, Cairo,
# NSS, curl, colour management, image decoders or font-configuration library
# (Windows finds its own fonts); only the text is read.
#
# Gives the target celdana_poppler: Poppler's headers and libraries.

if(NOT CELDANA_WINDOWS)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(POPPLER REQUIRED IMPORTED_TARGET poppler)
  add_library(celdana_poppler INTERFACE)
  target_link_libraries(celdana_poppler INTERFACE PkgConfig::POPPLER)
  return()
endif()

include(ExternalProject)

set(_tp_src ${CELDANA_THIRD_PARTY_SOURCES})
if(NOT EXISTS ${_tp_src}/poppler/CMakeLists.txt OR NOT EXISTS ${_tp_src}/freetype/CMakeLists.txt)
  message(FATAL_ERROR "Poppler and FreeType sources are missing in '${_tp_src}': "
                      "build the Windows tree with scripts/test or build_win64 (scripts/lib/common.sh)")
endif()

set(_tp_prefix ${CMAKE_BINARY_DIR}/third_party/prefix)
set(_tp_toolchain ${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake)
set(_freetype_lib ${_tp_prefix}/lib/libfreetype.a)
set(_poppler_build ${CMAKE_BINARY_DIR}/third_party/poppler-build)
set(_poppler_lib ${_poppler_build}/libpoppler.a)

ExternalProject_Add(freetype_ext
  SOURCE_DIR ${_tp_src}/freetype
  BINARY_DIR ${CMAKE_BINARY_DIR}/third_party/freetype-build
  INSTALL_DIR ${_tp_prefix}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${_tp_toolchain}
             -DCMAKE_BUILD_TYPE=Release
             -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR>
             -DBUILD_SHARED_LIBS=OFF
             -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON
             -DFT_DISABLE_BROTLI=ON
             # The program's own zlib (libz-mingw-w64-dev): FreeType's copy
             # would define the same functions twice in one program.
             -DFT_DISABLE_ZLIB=OFF -DFT_REQUIRE_ZLIB=ON
  BUILD_BYPRODUCTS ${_freetype_lib}
  UPDATE_COMMAND ""
  LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON)

ExternalProject_Add(poppler_ext
  DEPENDS freetype_ext
  SOURCE_DIR ${_tp_src}/poppler
  BINARY_DIR ${_poppler_build}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${_tp_toolchain}
             -DCMAKE_BUILD_TYPE=Release
             -DBUILD_SHARED_LIBS=OFF
             -DFONT_CONFIGURATION=win32
             -DENABLE_UTILS=OFF -DENABLE_CPP=OFF -DENABLE_GLIB=OFF -DENABLE_GOBJECT_INTROSPECTION=OFF
             -DENABLE_QT5=OFF -DENABLE_QT6=OFF -DENABLE_CMS=none -DENABLE_LIBCURL=OFF
             -DENABLE_NSS3=OFF -DENABLE_GPGME=OFF -DENABLE_BOOST=OFF -DENABLE_LIBTIFF=OFF
             -DENABLE_LIBOPENJPEG=none -DENABLE_DCTDECODER=none
             -DWITH_PNG=OFF -DWITH_JPEG=OFF -DWITH_TIFF=OFF -DWITH_Cairo=OFF -DWITH_NSS3=OFF
             -DBUILD_GTK_TESTS=OFF -DBUILD_QT5_TESTS=OFF -DBUILD_QT6_TESTS=OFF
             -DBUILD_CPP_TESTS=OFF -DBUILD_MANUAL_TESTS=OFF -DRUN_GPERF_IF_PRESENT=OFF
             -DFREETYPE_LIBRARY=${_freetype_lib}
             -DFREETYPE_INCLUDE_DIR_ft2build=${_tp_prefix}/include/freetype2
             -DFREETYPE_INCLUDE_DIR_freetype2=${_tp_prefix}/include/freetype2
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target poppler
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${_poppler_lib}
  UPDATE_COMMAND ""
  LOG_CONFIGURE ON LOG_BUILD ON LOG_OUTPUT_ON_FAILURE ON)

add_library(celdana_poppler INTERFACE)
add_dependencies(celdana_poppler poppler_ext)
target_include_directories(celdana_poppler SYSTEM INTERFACE
  ${_tp_src}/poppler ${_tp_src}/poppler/poppler ${_poppler_build} ${_poppler_build}/poppler)
target_link_libraries(celdana_poppler INTERFACE ${_poppler_lib} ${_freetype_lib} z)
