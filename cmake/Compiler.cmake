option(QUORVANE_SANITIZE "Check memory use and undefined behaviour at run time" OFF)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_library(quorvane_warnings INTERFACE)
target_compile_options(quorvane_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override -Werror
    # Options are passed as designated initialisers that name only what differs from the defaults.
    -Wno-missing-field-initializers
    # g++ 12 reports overlaps that cannot happen in std::string's concatenation.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# What the game and its tests are compiled with. The asset tools take the warnings alone.
add_library(quorvane_options INTERFACE)
target_link_libraries(quorvane_options INTERFACE quorvane_warnings)
target_include_directories(quorvane_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
# No fused multiply-add: the same seed and touches give the same game on every processor.
target_compile_options(quorvane_options INTERFACE -ffp-contract=off -ffunction-sections -fdata-sections)
target_link_options(quorvane_options INTERFACE -Wl,--gc-sections)

if(QUORVANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(quorvane_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(quorvane_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(quorvane_options INTERFACE ${sanitizers})
endif()
