find_package(PkgConfig REQUIRED)

# Used by the three floors.
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(pugixml REQUIRED)

# Used by the desktop host alone.
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(DesktopSdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)
