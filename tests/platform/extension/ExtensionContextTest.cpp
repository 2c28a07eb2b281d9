/*
 * Drives an extension context against a scripted native side, following it from opening through a
 * call and a status event to disposal.
 */
#include "platform/extension/ExtensionContext.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using ExtensionContextTest = RuntimeTest;

TEST_F(ExtensionContextTest, CallsReachTheNativeSideAndStatusArrivesBetweenFrames) {
    EXPECT_EQ(ExtensionContext::open("ads"), nullptr);

    ScriptedExtension& native = testHost.extensions().install("ads");
    native.results["show"] = true;
    const auto context = ExtensionContext::open("ads");
    EXPECT_EQ(context->call("show", {"unit"}), Value(true));
    EXPECT_EQ(native.calls.at(0).arguments, Value::List{"unit"});

    std::string heard;
    context->addEventListener(StatusEvent::STATUS,
                              [&](const StatusEvent& event) { heard += event.code() + "/" + event.level(); });
    native.sendStatus("loaded", "info");
    EXPECT_EQ(heard, "");
    frame();
    // Status waits for the next frame, so this one is still pending when the context is disposed,
    // and it must then be dropped.
    native.sendStatus("late");
    context->dispose();
    frame();
    EXPECT_EQ(heard, "loaded/info");
    EXPECT_THROW(context->call("show"), Error);
}

} // namespace
} // namespace platform
