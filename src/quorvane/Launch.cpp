#include "quorvane/Launch.h"

#include "platform/stage/ClassRegistry.h"
#include "platform/stage/Runtime.h"
#include "quorvane/Main.h"
#include "quorvane/Preloader.h"
#include "quorvane/Test.h"

namespace quorvane {

platform::AppDescriptor appDescriptor() {
    return {.id = "com.mossdrift.quorvane", .name = "Quorvane", .versionNumber = "1.9.0"};
}

void launch() {
    platform::ClassRegistry::add(std::string(Preloader::WORLD_CLASS),
                                 [](platform::RootClip& rootClip) { return platform::create<Test>(&rootClip); });
    platform::runtime().nativeStage().addChild(platform::create<Main>());
}

} // namespace quorvane
