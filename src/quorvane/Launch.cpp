#include "quorvane/Launch.h"

#include "platform/stage/Runtime.h"
#include "quorvane/Main.h"

namespace quorvane {

platform::AppDescriptor appDescriptor() {
    return {.id = "com.mossdrift.quorvane", .name = "Quorvane", .versionNumber = "1.9.0"};
}

void launch() {
    platform::runtime().nativeStage().addChild(platform::create<Main>());
}

} // namespace quorvane
