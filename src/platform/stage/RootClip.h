#pragma once

#include "platform/stage/Clip.h"
#include "platform/stage/LoaderInfo.h"

#include <limits>

namespace platform {

/// The application's clip on the native stage. Its frames show nothing; they count the phases of the start.
class RootClip : public Clip {
public:
    RootClip() : Clip(std::numeric_limits<int>::max()) {}

    LoaderInfo& loaderInfo() { return _loaderInfo; }

private:
    LoaderInfo _loaderInfo;
};

} // namespace platform
