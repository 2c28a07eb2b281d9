/*
 * Collects what the operating system, SDL and the build settings tell about the computer, for the
 * platform layer to read as one value.
 */
#include "desktop/system/SystemFacts.h"

#include "desktop/Handle.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

namespace desktop {
namespace {

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

std::string preferredLanguage() {
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // A missing list or language counts as "C", which the next line turns into "en" together with
    // "POSIX".
    const std::string language = locales && locales->language != nullptr ? locales->language : "C";
    return language == "C" || language == "POSIX" ? "en" : language;
}

} // namespace

platform::DeviceFacts readDeviceFacts(platform::AppDescriptor application) {
    // Zeroed first, so the names are empty strings if uname() fails.
    utsname system{};
    uname(&system);
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    return {.operatingSystem = system.sysname,
            .manufacturer = fmt::format("Generic {}", system.machine),
            .language = preferredLanguage(),
            .runtimeVersion = fmt::format("SDL {}.{}.{}", sdl.major, sdl.minor, sdl.patch),
            .isDebugBuild = IS_DEBUG_BUILD,
            .hasPhysicalKeyboard = true,
            .application = std::move(application)};
}

} // namespace desktop
