/*
 * Probes an address over and over with one loader, and dispatches an event when the outcome
 * changes. Each outcome posts the next probe.
 */
#include "platform/web/ReachabilityMonitor.h"

#include "platform/stage/Runtime.h"
#include "platform/web/WebLoader.h"

namespace platform {

void ReachabilityMonitor::start() {
    if (isRunning()) {
        return;
    }
    // Forgotten, so the first outcome is always dispatched.
    _isAvailable.reset();
    _loader = create<WebLoader>();
    _loader->addEventListener(Event::COMPLETE, this, [this] { report(true); });
    _loader->addEventListener(ErrorEvent::IO_ERROR, this, [this] { report(false); });
    probe();
}

void ReachabilityMonitor::stop() {
    if (isRunning()) {
        std::exchange(_loader, nullptr)->close();
    }
}

void ReachabilityMonitor::probe() {
    _loader->load({.url = _address});
}

void ReachabilityMonitor::report(bool isAvailable) {
    // Bound to this loader, so a probe left from before a stop does not join those of a new start.
    const auto probeUnlessStopped = [this, loader = Ref<WebLoader>(_loader)] {
        if (loader) {
            probe();
        }
    };
    runtime().post(guarded(this, probeUnlessStopped), POLL_INTERVAL);

    if (std::exchange(_isAvailable, isAvailable) != isAvailable) {
        dispatchEventWith(STATUS);
    }
}

} // namespace platform
