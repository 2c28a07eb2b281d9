#include "quorvane/FrameResource.h"

#include "platform/core/Bytes.h"
#include "platform/core/Error.h"
#include "platform/core/Xml.h"
#include "platform/display/texture/AssetManager.h"
#include "quorvane/data/EmbeddedAssets.h"

#include <pugixml.hpp>

namespace quorvane {

namespace {

platform::Global<std::unique_ptr<const FrameResource>> gameArtIndex;

pugi::xml_document readLayerFile(std::string_view name) {
    return platform::parseXml(platform::asText(embeddedAsset(name)));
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

pugi::xml_document FrameResource::collectXML() {
    return readLayerFile("collect.xml");
}

pugi::xml_document FrameResource::courtXML() {
    return readLayerFile("court.xml");
}

pugi::xml_document FrameResource::keeperXML() {
    return readLayerFile("keeper.xml");
}

platform::TexturePtr FrameResource::find(std::string_view name) {
    return (*manager)->texture(name);
}

} // namespace quorvane
