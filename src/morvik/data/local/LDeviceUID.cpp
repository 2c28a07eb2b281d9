#include "morvik/data/local/LDeviceUID.h"

#include "platform/host/Host.h"
#include "platform/host/UniqueIds.h"

namespace morvik {

std::shared_ptr<LDeviceUID> LDeviceUID::deviceUIDFactory() {
    return platform::create<LDeviceUID>(platform::host().uniqueIds().next());
}

} // namespace morvik
