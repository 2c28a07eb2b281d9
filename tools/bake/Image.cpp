/*
 * Keeps a picture as one block of pixels, row after row, and converts it from and to PNG through
 * stb, finds its inked area and copies rectangles between pictures. stb sees the pixel memory as
 * raw bytes in both directions, which relies on Pixel being four bytes in the order red, green,
 * blue, alpha.
 */
#include "bake/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>

namespace bake {

namespace {
constexpr int BYTES_PER_PIXEL = sizeof(Pixel);
}

// index(0, height) is width times height, the number of pixels. It reads _width, which must
// therefore stay declared before _pixels.
Image::Image(int width, int height, Pixel fill) : _width(width), _height(height), _pixels(index(0, height), fill) {}

Image Image::readPng(const Path& file) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &width, &height, nullptr, BYTES_PER_PIXEL), stbi_image_free);
    if (!bytes) {
        throw FileError(file, "is not a readable picture");
    }
    Image image(width, height);
    std::copy_n(bytes.get(), image._pixels.size() * sizeof(Pixel), reinterpret_cast<stbi_uc*>(image._pixels.data()));
    return image;
}

std::string Image::toPng() const {
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, _width, _height, BYTES_PER_PIXEL, _pixels.data(), 0) == 0) {
        throw std::runtime_error("a picture cannot be encoded as PNG");
    }
    return png;
}

// The bounds start inside out, so the first visible pixel sets all four and a blank image leaves
// left >= right. A lone pixel at x = 5 in a row of 10 gives left 4 and right 7, a width of 3.
Rect Image::inkBounds() const {
    int left = _width;
    int top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).alpha != 0) {
                left = std::min(left, std::max(x - 1, 0));
                top = std::min(top, std::max(y - 1, 0));
                right = std::max(right, std::min(x + 2, _width));
                bottom = std::max(bottom, std::min(y + 2, _height));
            }
        }
    }
    return left < right ? Rect{left, top, right - left, bottom - top} : Rect{0, 0, 1, 1};
}

void Image::paste(const Image& source, const Rect& area, int x, int y, int extrusion) {
    for (int row = -extrusion; row < area.height + extrusion; ++row) {
        for (int column = -extrusion; column < area.width + extrusion; ++column) {
            // Clamping makes column -1 read the area's first column. at() checks no bounds, so the
            // caller must leave room for the extrusion on every side.
            at(x + column, y + row) =
                source.at(area.x + std::clamp(column, 0, area.width - 1), area.y + std::clamp(row, 0, area.height - 1));
        }
    }
}

} // namespace bake
