/*
 * Fetches three embedded layer files by their fixed names and returns each as a text view; parsing
 * is left to the caller.
 */
#include "quorvane/FrameResource.h"

#include "platform/core/Bytes.h"
#include "quorvane/data/EmbeddedAssets.h"

namespace quorvane {

namespace {

std::string_view readLayerFile(std::string_view name) {
    return platform::asText(embeddedAsset(name));
}

} // namespace

std::string_view FrameResource::collectXML() {
    return readLayerFile("collect.xml");
}

std::string_view FrameResource::courtXML() {
    return readLayerFile("court.xml");
}

std::string_view FrameResource::keeperXML() {
    return readLayerFile("keeper.xml");
}

} // namespace quorvane
