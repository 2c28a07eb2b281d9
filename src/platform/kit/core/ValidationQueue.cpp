/*
 * Collects invalid controls and validates them when the display engine asks, in rounds, so that
 * controls invalidated by a draw can still be done in the same frame. What is left after the last
 * round waits for the next event.
 */
#include "platform/kit/core/ValidationQueue.h"

#include "platform/core/UncaughtErrors.h"
#include "platform/display/DisplayEngine.h"
#include "platform/kit/core/Control.h"

#include <algorithm>

namespace platform {

namespace {

/// A draw may invalidate other controls, which then get a further round in the same frame.
constexpr int MAX_VALIDATION_ROUNDS = 8;

Global<std::shared_ptr<ValidationQueue>> currentQueue;

int depthOf(const DisplayObject* object) {
    int depth = 0;
    for (; object; object = object->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

void ValidationQueue::add(Control& control) {
    DisplayEngine* engine = DisplayEngine::current();
    if (control._isQueued || !control.stage() || !engine) {
        return;
    }
    std::shared_ptr<ValidationQueue>& queue = *currentQueue;
    // A queue listens to one engine, so another engine gets a new queue.
    if (!queue || queue->_engine != engine) {
        queue = create<ValidationQueue>();
        queue->_engine = engine;
        engine->addEventListener(DisplayEngine::VALIDATE, queue.get(), &ValidationQueue::validateAll);
    }
    control._isQueued = true;
    queue->_controls.emplace_back(&control);
}

void ValidationQueue::validateAll() {
    for (int round = 0; round < MAX_VALIDATION_ROUNDS && !_controls.empty(); ++round) {
        // Taken out first, because validating may add to the list.
        std::vector<Ref<Control>> controls = std::exchange(_controls, {});
        // A parent's draw may allot and validate its children, whose own turn then finds nothing
        // left to do.
        std::stable_sort(controls.begin(), controls.end(),
                         [](const auto& a, const auto& b) { return depthOf(a.get()) < depthOf(b.get()); });
        for (const Ref<Control>& control : controls) {
            if (!control) {
                continue;
            }
            // Reset even off the stage, or the next staging could not queue the control.
            control->_isQueued = false;
            if (control->stage()) {
                runHandler([&] { control->validate(); });
            }
        }
    }
}

} // namespace platform
