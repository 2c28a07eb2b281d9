#pragma once

#include "platform/stage/Clip.h"

#include <limits>

namespace platform {

/// How much of the application's content is there. It dispatches "progress" and then "complete". The content is
/// embedded, so it is complete from the start unless a host that streams it reports otherwise.
class LoaderInfo : public EventDispatcher {
public:
    static constexpr std::string_view PROGRESS = "progress";

    double bytesLoaded() const { return _bytesLoaded; }
    double bytesTotal() const { return _bytesTotal; }
    bool isComplete() const { return _bytesLoaded >= _bytesTotal; }

    void report(double bytesLoaded, double bytesTotal) {
        _bytesLoaded = bytesLoaded;
        _bytesTotal = bytesTotal;
        dispatchEventWith(PROGRESS);
        if (isComplete()) {
            dispatchEventWith(Event::COMPLETE);
        }
    }

private:
    double _bytesLoaded = 1;
    double _bytesTotal = 1;
};

/// The application's clip on the native stage. Its frames show nothing; they count the phases of the start.
class RootClip : public Clip {
public:
    RootClip() : Clip(std::numeric_limits<int>::max()) {}

    LoaderInfo& loaderInfo() { return _loaderInfo; }

private:
    LoaderInfo _loaderInfo;
};

} // namespace platform
