# Every library is a package of the system; `./run` installs them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 libxml-2.0 libpng)
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# A library that the game opens only once it needs it, with `SharedLibrary`: its headers, and nothing to link.
function(tovalin_late_bound name)
    pkg_check_modules(LATE_${name} REQUIRED ${ARGN})
    add_library(LateBound::${name} INTERFACE IMPORTED)
    target_include_directories(LateBound::${name} INTERFACE ${LATE_${name}_INCLUDE_DIRS})
    target_compile_options(LateBound::${name} INTERFACE ${LATE_${name}_CFLAGS_OTHER})
    target_link_libraries(LateBound::${name} INTERFACE ${CMAKE_DL_LIBS})
endfunction()

tovalin_late_bound(Mixer SDL2_mixer)
tovalin_late_bound(Curl libcurl)
tovalin_late_bound(Pango pangocairo)
