# Compiler flags, and the two helpers with which every target is declared.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")

# Contracted arithmetic would make a level play differently from one processor to the next.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps and overruns inside std::string that cannot happen.
    add_compile_options(-Wno-restrict -Wno-stringop-overread -Wno-stringop-overflow -Wno-array-bounds)
endif()
if(TOVALIN_WERROR)
    add_compile_options(-Werror)
endif()
if(TOVALIN_SANITIZE)
    add_compile_options(-Og -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to every .cpp file beneath the given folders.
function(tovalin_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Precompiles the headers that nearly every file includes, and any further ones given.
function(tovalin_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional>
        <set> <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

# Makes whatever links the interface library `target` take in every object file of the given object libraries.
function(tovalin_link_objects target)
    foreach(library ${ARGN})
        target_link_libraries(${target} INTERFACE ${library} "$<FILTER:$<TARGET_OBJECTS:${library}>,EXCLUDE,[gp]ch$>")
    endforeach()
endfunction()
