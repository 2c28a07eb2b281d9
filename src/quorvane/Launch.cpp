#include "quorvane/Launch.h"

#include "platform/core/Object.h"
#include "platform/stage/ClassRegistry.h"
#include "platform/stage/Runtime.h"
#include "quorvane/Main.h"
#include "quorvane/Preloader.h"
#include "quorvane/Test.h"
#include "quorvane/data/Constants.h"

namespace quorvane {

platform::AppDescriptor appDescriptor() {
    return {.id = "com.mossdrift.quorvane", .name = "Quorvane", .versionNumber = std::string(Constants::VERSION)};
}

void launch() {
    // An entry into the framework, like each call of the host's loop: what the start releases keeps its memory
    // until it is over.
    const platform::ReleaseScope scope;
    platform::ClassRegistry::add(std::string(Preloader::WORLD_CLASS),
                                 [](platform::RootClip& rootClip) { return platform::create<Test>(&rootClip); });
    platform::runtime().nativeStage().addChild(platform::create<Main>());
}

} // namespace quorvane
