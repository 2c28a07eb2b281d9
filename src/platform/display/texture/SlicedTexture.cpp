/*
 * Pairs a texture with the grid that says where it stretches, after checking that there is a
 * texture at all. The two kinds with three slices take a start and a length along one axis and
 * span the whole texture along the other.
 */
#include "platform/display/texture/SlicedTexture.h"

#include "platform/core/Error.h"

namespace platform {

namespace {

const Texture& toSlice(const TexturePtr& texture) {
    if (!texture) {
        throw Error("There is no texture to slice.");
    }
    return *texture;
}

} // namespace

SlicedTexture SlicedTexture::nine(TexturePtr texture, const Rectangle& grid) {
    // Called for its check alone; the reference is not needed here.
    toSlice(texture);
    return {std::move(texture), grid, Kind::Nine};
}

SlicedTexture SlicedTexture::horizontal(TexturePtr texture, double firstRegion, double secondRegion) {
    // The height has to be read before the pointer is moved away below. Regions 10 and 20 of a
    // texture 50 high give the grid {10, 0, 20, 50}.
    const Rectangle grid{firstRegion, 0, secondRegion, toSlice(texture).height()};
    return {std::move(texture), grid, Kind::Horizontal};
}

SlicedTexture SlicedTexture::vertical(TexturePtr texture, double firstRegion, double secondRegion) {
    const Rectangle grid{0, firstRegion, toSlice(texture).width(), secondRegion};
    return {std::move(texture), grid, Kind::Vertical};
}

} // namespace platform
