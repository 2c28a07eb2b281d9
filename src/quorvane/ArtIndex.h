#pragma once

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/display/texture/AssetManager.h"

#include <memory>
#include <string_view>

namespace quorvane {

/// The base of an index of pictures, whose fields look themselves up with `find`. A field is named after the art
/// file, the folder and the layer of its picture, and is empty when no atlas holds that picture.
template <class Index>
class ArtIndex {
public:
    /// Must hold the atlases before the first call of `instance`, which resolves every picture at once.
    static inline platform::Global<std::shared_ptr<platform::AssetManager>> manager;

    static const Index& instance() {
        static platform::Global<std::unique_ptr<const Index>> index;
        if (!*index) {
            *index = std::make_unique<const Index>();
        }
        return **index;
    }

protected:
    static platform::TexturePtr find(std::string_view name) {
        if (!*manager) {
            throw platform::Error("The asset index has no manager yet.");
        }
        return (*manager)->texture(name);
    }
};

} // namespace quorvane
