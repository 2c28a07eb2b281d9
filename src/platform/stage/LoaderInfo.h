#pragma once

#include "platform/core/EventDispatcher.h"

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

} // namespace platform
