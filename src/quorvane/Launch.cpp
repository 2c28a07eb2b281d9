#include "quorvane/Launch.h"

#include "platform/host/ImageCodec.h"
#include "platform/stage/ClassRegistry.h"
#include "platform/stage/Runtime.h"
#include "quorvane/Main.h"
#include "quorvane/Preloader.h"
#include "quorvane/Test.h"
#include "quorvane/data/Constants.h"
#include "quorvane/data/EmbeddedAssets.h"

namespace quorvane {

platform::AppDescriptor appDescriptor() {
    return {.id = "com.mossdrift.quorvane", .name = "Quorvane", .versionNumber = std::string(Constants::VERSION)};
}

void launch() {
    // The atlases take longer to decode than all the rest takes to start, and the movies leave time for it.
    for (const std::string_view atlas : {Test::OTHER_IMAGE, Test::ATLAS_IMAGE}) {
        platform::host().imageCodec().anticipate(embeddedAsset(atlas));
    }
    platform::ClassRegistry::add(std::string(Preloader::WORLD_CLASS),
                                 [](platform::RootClip& rootClip) { return platform::create<Test>(&rootClip); });
    platform::runtime().nativeStage().addChild(platform::create<Main>());
}

} // namespace quorvane
