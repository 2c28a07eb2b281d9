/*
 * Prepares the stage, stops the root clip at the splash frame and keeps the splash in a member, so
 * that it lives on after `onCreated` returns.
 */
#include "quorvane/Main.h"

#include "platform/stage/Runtime.h"
#include "quorvane/Splash.h"
#include "quorvane/data/EmbeddedAssets.h"

namespace quorvane {

void Main::onCreated() {
    constexpr int SPLASH_FRAME = 2;

    platform::NativeStage& stage = platform::runtime().nativeStage();
    stage.settings.scaleMode = "noScale";
    stage.settings.align = "topLeft";
    stage.setColor(platform::BLACK);

    gotoAndStop(SPLASH_FRAME);
    _main = loadMain();
}

std::shared_ptr<platform::Object> Main::loadMain() {
    return platform::create<Splash>(*this, embeddedAsset("splash.movie"));
}

} // namespace quorvane
