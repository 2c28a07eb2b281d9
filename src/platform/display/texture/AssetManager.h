#pragma once

#include "platform/display/texture/TextureAtlas.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Finds textures by name across several atlases.
class AssetManager {
public:
    void addTextureAtlas(std::string name, std::shared_ptr<TextureAtlas> atlas);

    /// None when there is nothing of that name.
    TexturePtr texture(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> _atlases;
};

} // namespace platform
