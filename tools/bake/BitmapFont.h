#pragma once

#include "bake/Image.h"

namespace bake {

struct BitmapFont {
    Image sheet;
    pugi::xml_document description;
};

/// Draws every character that `recipe` lists twice, outlined and plain, in cells of equal size.
BitmapFont bakeFont(const Path& recipe, const Path& trueTypeFile);

} // namespace bake
