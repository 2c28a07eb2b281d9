/*
 * Collects named pictures and lays them out in one texture. Both public ways of adding settle
 * which rectangle of a picture is kept, then share one check for duplicate names. Packing turns
 * each kept rectangle into a padded cell, tries a range of texture widths, and uses the layout of
 * least area to place the pixels and describe the regions. Cells and pictures are matched by
 * index, so the two lists must stay in the same order.
 */
#include "bake/Sheet.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace bake {

namespace {

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<stbrp_rect> cells;

    int area() const { return width * height; }
};

std::optional<Layout> arrangeInWidth(std::vector<stbrp_rect> cells, int width) {
    stbrp_context context{};
    // With one node per pixel of width, stb_rect_pack need not round cell widths up to a coarser
    // grid.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_init_target(&context, width, Sheet::MAX_SIDE, nodes.data(), width);
    if (stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 0) {
        return std::nullopt;
    }
    // Without cells the height stays 1 rather than 0.
    int height = 1;
    for (const stbrp_rect& cell : cells) {
        height = std::max(height, cell.y + cell.h);
    }
    return Layout{width, height, std::move(cells)};
}

Layout arrangeInLeastArea(const std::vector<stbrp_rect>& cells) {
    constexpr int WIDTH_STEP = 256;
    std::optional<Layout> best;
    for (int width = WIDTH_STEP; width <= Sheet::MAX_SIDE; width += WIDTH_STEP) {
        auto layout = arrangeInWidth(cells, width);
        // The strict comparison keeps the narrower layout on a tie. 512 x 400 (204800) replaces
        // 256 x 1000 (256000).
        if (layout && (!best || layout->area() < best->area())) {
            best = std::move(layout);
        }
    }
    if (!best) {
        throw std::runtime_error(fmt::format("the pictures do not fit into {0} x {0} pixels", Sheet::MAX_SIDE));
    }
    return *best;
}

} // namespace

void Sheet::addTrimmed(std::string name, Image image, double density) {
    // Must be taken before the image is moved from below.
    const Rect kept = image.inkBounds();
    add({std::move(name), std::move(image), kept, density});
}

void Sheet::addWhole(std::string name, Image image) {
    const Rect kept = image.bounds();
    add({std::move(name), std::move(image), kept, 1});
}

void Sheet::add(Picture picture) {
    if (std::ranges::find(_pictures, picture.name, &Picture::name) != _pictures.end()) {
        throw std::runtime_error(fmt::format("two pictures are named \"{}\"", picture.name));
    }
    _pictures.push_back(std::move(picture));
}

Image Sheet::pack(pugi::xml_node description) const {
    std::vector<stbrp_rect> cells;
    for (const Picture& picture : _pictures) {
        stbrp_rect& cell = cells.emplace_back();
        // A picture 10 pixels wide gets a cell of 14; if that cell lands at x = 14, the region
        // starts at 16.
        cell.w = picture.kept.width + 2 * EXTRUSION;
        cell.h = picture.kept.height + 2 * EXTRUSION;
    }
    const Layout layout = arrangeInLeastArea(cells);

    Image texture(layout.width, layout.height);
    for (std::size_t i = 0; i < _pictures.size(); ++i) {
        const auto& [name, image, kept, density] = _pictures[i];
        const int x = layout.cells[i].x + EXTRUSION;
        const int y = layout.cells[i].y + EXTRUSION;
        texture.paste(image, kept, x, y, EXTRUSION);

        pugi::xml_node region = description.append_child("region");
        region.append_attribute("name") = name.c_str();
        region.append_attribute("x") = x;
        region.append_attribute("y") = y;
        region.append_attribute("width") = kept.width;
        region.append_attribute("height") = kept.height;
        // Where the kept part sat within the full frame, so that a reader can restore the trimmed
        // margins.
        region.append_attribute("left") = kept.x;
        region.append_attribute("top") = kept.y;
        region.append_attribute("frameWidth") = image.width();
        region.append_attribute("frameHeight") = image.height();
        region.append_attribute("density") = density;
    }
    return texture;
}

} // namespace bake
