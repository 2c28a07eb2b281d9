/*
 * Builds the second picture index on the first call and returns that same object afterwards. The
 * manager is checked before building, so a call that comes too early throws and stores nothing.
 */
#include "quorvane/FrameResource2.h"

#include "platform/core/Error.h"
#include "platform/display/texture/AssetManager.h"

namespace quorvane {

namespace {

platform::Global<std::unique_ptr<const FrameResource2>> menuArtIndex;

} // namespace

const FrameResource2& FrameResource2::instance() {
    if (!*menuArtIndex) {
        if (!*manager) {
            throw platform::Error("The asset index has no manager yet.");
        }
        *menuArtIndex = std::make_unique<const FrameResource2>(FrameResource2());
    }
    return **menuArtIndex;
}

platform::TexturePtr FrameResource2::find(std::string_view name) {
    return (*manager)->texture(name);
}

} // namespace quorvane
