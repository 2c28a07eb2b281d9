/*
 * Builds a frame animation from a single block of bytes and shows it by placing a fixed set of
 * layers. fromFile checks the file, cuts the sheet into textures and makes the layers; onCreated
 * then adds them as children, and from there a frame change passes the frame number to every
 * layer.
 */
#include "platform/stage/Movie.h"

#include "platform/display/texture/TextureAtlas.h"
#include "platform/stage/MovieLayer.h"

#include <pugixml.hpp>

namespace platform {

std::shared_ptr<Movie> Movie::fromFile(ByteView file) {
    constexpr std::string_view SIGNATURE = "QMOVIE1\n";

    const std::string_view text = asText(file);
    const std::size_t xmlEnd = text.find('\0');
    pugi::xml_document document;
    // The signature is tested first and holds no NUL, so xmlEnd lies behind it and the subtraction
    // cannot wrap.
    if (!text.starts_with(SIGNATURE) || xmlEnd == std::string_view::npos ||
        !document.load_buffer(text.data() + SIGNATURE.size(), xmlEnd - SIGNATURE.size())) {
        throw Error("The file is no movie.");
    }

    const pugi::xml_node root = document.child("movie");
    const Size size{textToNumber(root.attribute("width").value()), textToNumber(root.attribute("height").value())};
    const int totalFrames = root.attribute("frames").as_int();
    // Negated as a whole so that a NaN size is refused too.
    if (!(size.width > 0 && size.height > 0 && totalFrames > 0)) {
        throw Error("The movie has no size or no frames.");
    }

    const TextureAtlas atlas(Texture::fromFile(file.subspan(xmlEnd + 1)), root);
    std::vector<std::shared_ptr<MovieLayer>> layers;
    for (const pugi::xml_node layer : root.children("layer")) {
        layers.push_back(create<MovieLayer>(atlas.texture(layer.attribute("region").value()), layer));
    }
    return create<Movie>(size, totalFrames, std::move(layers));
}

Movie::Movie(Size nominalSize, int totalFrames, std::vector<std::shared_ptr<MovieLayer>> layers)
    : Clip(totalFrames), _nominalSize(nominalSize), _layers(std::move(layers)) {}

// Uses the declared size, so the bounds stay the same wherever the layers move.
Rectangle Movie::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rectangle{0, 0, _nominalSize.width, _nominalSize.height});
}

void Movie::unload() {
    stop();
    // The layers are held here and as children, so both have to let go; later frame changes then
    // find nothing to place.
    _layers.clear();
    removeChildren(true);
}

void Movie::onCreated() {
    // Nobody hears of these yet: the movie is still being made.
    for (const auto& layer : _layers) {
        addChild(layer);
    }
    showFrame();
}

void Movie::showFrame() {
    // The layers are fixed when the movie is made, and placing one dispatches nothing.
    for (const auto& layer : _layers) {
        layer->showFrame(currentFrame());
    }
}

} // namespace platform
