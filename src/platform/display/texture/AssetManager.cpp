/*
 * Keeps atlases under names of their own and answers a lookup by asking one after another until
 * one knows the texture.
 */
#include "platform/display/texture/AssetManager.h"

namespace platform {

void AssetManager::addTextureAtlas(std::string name, std::shared_ptr<TextureAtlas> atlas) {
    _atlases[std::move(name)] = std::move(atlas);
}

TexturePtr AssetManager::texture(std::string_view name) const {
    // The map is ordered by atlas name, so where two atlases share a region name, the one sorted
    // first wins.
    for (const auto& [atlasName, atlas] : _atlases) {
        if (TexturePtr found = atlas->texture(name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace platform
