/*
 * Checks what a dispatch does when listeners, their owners or the sender itself go away, before it
 * or in its midst. Handlers change the dispatcher while it is running, and a text or a counter
 * shows which of them were still called. The last test follows an error event to the sink for
 * uncaught errors.
 */
#include "platform/core/EventDispatcher.h"
#include "platform/core/UncaughtErrors.h"

#include <gtest/gtest.h>

namespace platform {

namespace {

struct Tally : EventDispatcher {
    void hear() { ++count; }
    int count = 0;
};

} // namespace

TEST(EventDispatcherTest, AMemberListensOnceAndOnlyWhileItsOwnerLives) {
    EventDispatcher sender;
    auto tally = create<Tally>();
    sender.addEventListener("ping", tally.get(), &Tally::hear);
    // The same object and member again, which counts as one listener: a single ping leaves the
    // count at 1.
    sender.addEventListener("ping", tally.get(), &Tally::hear);
    sender.dispatchEventWith("ping");
    sender.dispatchEventWith("other");
    EXPECT_EQ(tally->count, 1);

    // Made while the tally lives and called after its release, when hear would write to freed
    // memory.
    const auto callback = guarded(tally.get(), &Tally::hear);
    tally.reset();
    EXPECT_FALSE(sender.hasEventListener("ping"));
    sender.dispatchEventWith("ping");
    std::function<void()>{callback}();
}

TEST(EventDispatcherTest, ChangesDuringADispatchCountFromThatMoment) {
    EventDispatcher sender;
    std::string heard;
    // Declared ahead and captured by reference, because the first handler needs ids that are
    // assigned only after it is made.
    ListenerId first{};
    ListenerId second{};
    first = sender.addEventListener("ping", [&] {
        sender.removeEventListener(first);
        sender.removeEventListener(second);
        sender.addEventListener("ping", [&] { heard += 'c'; });
        heard += 'a';
    });
    second = sender.addEventListener("ping", [&] { heard += 'b'; });

    sender.dispatchEventWith("ping");
    EXPECT_EQ(heard, "a");
    sender.dispatchEventWith("ping");
    EXPECT_EQ(heard, "ac");
}

TEST(EventDispatcherTest, AHandlerMayReleaseItsSenderAndCarryOn) {
    auto sender = create<Tally>();
    Tally* raw = sender.get();
    const Ref<Tally> ref = sender;
    int countAfterRelease = 0;
    raw->addEventListener("ping", [&] {
        sender.reset();
        // The Ref is empty as soon as the last owner is gone, although the object's memory lasts
        // until the dispatch has ended.
        EXPECT_FALSE(ref);
        raw->hear();
    });
    raw->addEventListener("ping", [&] { countAfterRelease = raw->count; });

    raw->dispatchEventWith("ping");
    EXPECT_EQ(countAfterRelease, 1);
    EXPECT_THROW(ref->hear(), Error);
}

TEST(EventDispatcherTest, AnErrorEventThatNobodyHearsIsAnUncaughtError) {
    std::string reported;
    setUncaughtErrorSink([&](const std::string& message) { reported += message; });
    EventDispatcher sender;
    sender.dispatchEvent(ErrorEvent(ErrorEvent::ERROR, "lost"));
    sender.addEventListener(ErrorEvent::ERROR, [](ErrorEvent& event) { EXPECT_EQ(event.text(), "heard"); });
    sender.dispatchEvent(ErrorEvent(ErrorEvent::ERROR, "heard"));
    // The sink refers to a local string, so it is taken out before that string goes.
    setUncaughtErrorSink(nullptr);
    EXPECT_EQ(reported, "lost");
}

} // namespace platform
