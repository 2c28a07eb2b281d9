#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "platform/stage/Runtime.h"
#include "quorvane/Launch.h"
#include "support/TemporaryFolder.h"

namespace quorvane {

/// A runtime on the real desktop host, with an empty data folder. Nothing is launched on it yet.
struct DesktopRun {
    platform::TemporaryFolder folder;
    desktop::DesktopHost host{{.dataFolder = folder.path()}, appDescriptor()};
    platform::Runtime runtime{host};
};

} // namespace quorvane
