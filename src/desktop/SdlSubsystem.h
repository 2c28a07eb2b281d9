#pragma once

#include <SDL.h>

namespace desktop {

/// Keeps a part of SDL running; false when it could not be started, and `SDL_GetError` then says why.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : _flags(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(_flags); }

    explicit operator bool() const { return _flags != 0; }

private:
    Uint32 _flags;
};

} // namespace desktop
