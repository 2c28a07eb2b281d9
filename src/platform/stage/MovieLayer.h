#pragma once

#include "platform/display/tree/Image.h"

#include <vector>

namespace pugi {
class xml_node;
}

namespace platform {

/// One picture of a movie. It moves linearly from key to key, and rests before the first and after the last.
class MovieLayer : public Image {
public:
    /// From `<layer pivotX pivotY>` with its `<key frame x y scaleX scaleY rotation alpha/>` elements, in frame order.
    /// A key takes what it leaves out from the key before.
    MovieLayer(TexturePtr texture, const pugi::xml_node& layer);

    void showFrame(int frame);

private:
    struct Key {
        double frame = 1;
        double x = 0;
        double y = 0;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double alpha = 1;
    };

    void showBetween(const Key& from, const Key& to, double progress);

    std::vector<Key> _keys; // never empty
};

} // namespace platform
