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
# Hardened as Debian builds what it ships: the C library checks the sizes of the buffers that it is handed, and every
# symbol is bound at start, so that the table of them can be made read-only.
target_compile_definitions(quorvane_options INTERFACE $<$<CONFIG:Release>:_FORTIFY_SOURCE=2>)
target_link_options(quorvane_options INTERFACE $<$<CONFIG:Release>:LINKER:-z,relro,-z,now>)

if(QUORVANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(quorvane_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(quorvane_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(quorvane_options INTERFACE ${sanitizers})

    # Every sanitised program carries the suppressions in cmake/system-leaks.supp, however it is started, keeps the
    # libraries that it loads until the leak check at its end, and has the check find their thread-local storage
    # without guessing.
    set(suppressions "${PROJECT_SOURCE_DIR}/cmake/system-leaks.supp")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${suppressions}")
    file(READ "${suppressions}" QUORVANE_LEAK_SUPPRESSIONS)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/LeakChecks.cpp" @ONLY CONTENT [[
// Made from cmake/system-leaks.supp by cmake/Compiler.cmake.
extern "C" {
__attribute__((used)) const char* __lsan_default_suppressions() {
    return R"suppressions(@QUORVANE_LEAK_SUPPRESSIONS@)suppressions";
}
// Keeps the graphics drivers loaded. Once one is unloaded, what its statics pointed at is reported as leaked.
__attribute__((used)) int dlclose(void* /*library*/) noexcept { return 0; }
// The sanitizer guesses where each block of a loaded library's thread-local storage lies, and on this C library it
// can guess wrong, so that the leak check crashes reading memory that is not there. The C library takes those blocks
// from malloc, so the check reaches them through its own thread records without the guess.
__attribute__((used)) const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
}
]])
    target_sources(quorvane_options INTERFACE
        "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_BINARY_DIR}/LeakChecks.cpp>")
endif()
