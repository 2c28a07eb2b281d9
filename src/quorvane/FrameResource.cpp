#include "quorvane/FrameResource.h"

#include "platform/core/Bytes.h"
#include "platform/core/Error.h"
#include "platform/display/texture/AssetManager.h"
#include "quorvane/data/EmbeddedAssets.h"

namespace quorvane {

namespace {

platform::Global<std::unique_ptr<const FrameResource>> gameArtIndex;

std::string_view readLayerFile(std::string_view name) {
    return platform::asText(embeddedAsset(name));
}

} // namespace

const FrameResource& FrameResource::instance() {
    if (!*gameArtIndex) {
        if (!*manager) {
            throw platform::Error("The asset index has no manager yet.");
        }
        *gameArtIndex = std::make_unique<const FrameResource>(FrameResource());
    }
    return **gameArtIndex;
}

std::string_view FrameResource::collectXML() {
    return readLayerFile("collect.xml");
}

std::string_view FrameResource::courtXML() {
    return readLayerFile("court.xml");
}

std::string_view FrameResource::keeperXML() {
    return readLayerFile("keeper.xml");
}

platform::TexturePtr FrameResource::find(std::string_view name) {
    return (*manager)->texture(name);
}

} // namespace quorvane
