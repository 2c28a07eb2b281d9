/*
 * Sets the processor time of drawing 10,000 moving images through the display tree against that of
 * filling the same quads by hand. Both sides take their poses from one function, count their own
 * frames and draw with the same SDL renderer. The tree must get by with a single draw call, or the
 * measurement throws, since the hand-filled side makes just one.
 */
#include "measure/DesktopRun.h"
#include "measure/Figures.h"
#include "measure/SideBySide.h"
#include "platform/display/tree/Container.h"
#include "platform/display/tree/Image.h"
#include "support/Pictures.h"

#include <fmt/core.h>

#include <cmath>

namespace quorvane {

namespace {

constexpr std::size_t SPRITE_COUNT = 10'000;
constexpr int SPRITE_SIDE = 32;

struct Pose {
    double x;
    double y;
    double rotation;
};

/// Another in each frame, and always well to the left of the viewport, so that no pixel is filled.
Pose poseOf(std::size_t sprite, std::size_t frame) {
    // The phase runs from 0 to 599, so x stays between -2000 and -1401. Sprite 9,999 in frame 1
    // has the phase 10,000 % 600 = 400, which puts it at x -1600 and y 800 with a rotation of 1.
    const auto phase = static_cast<double>((sprite + frame) % 600);
    return {-2000 + phase, 2 * phase, phase / 100 - 3};
}

class TreeSprites {
public:
    explicit TreeSprites(platform::Renderer& renderer) : _painter(renderer) {
        // One texture for all the images, as a single draw call can use no more than one.
        const auto texture = platform::Texture::fromBitmap(platform::solidBitmap(SPRITE_SIDE, SPRITE_SIDE, 0xFFFFFF));
        while (_images.size() < SPRITE_COUNT) {
            const auto image = platform::create<platform::Image>(texture);
            image->alignPivot();
            _root.addChild(image);
            // Borrowed: the container keeps the image alive once the local pointer is gone.
            _images.push_back(image.get());
        }
    }

    void draw() {
        ++_frame;
        for (std::size_t sprite = 0; sprite < SPRITE_COUNT; ++sprite) {
            const Pose pose = poseOf(sprite, _frame);
            _images[sprite]->setPosition(pose.x, pose.y);
            _images[sprite]->setRotation(pose.rotation);
        }
        _painter.paint(_root, {});
        if (_painter.takeDrawCalls() != 1) {
            throw platform::Error("The images were not submitted in one call.");
        }
    }

private:
    platform::Painter _painter;
    platform::Container _root;
    std::vector<platform::Image*> _images;
    std::size_t _frame = 0;
};

class HandFilledSprites {
public:
    explicit HandFilledSprites(SDL_Renderer* renderer)
        : _renderer(renderer), _texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                          SPRITE_SIDE, SPRITE_SIDE)),
          _vertices(4 * SPRITE_COUNT) {
        SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
        // Two triangles for each quad, which share the edge between corners 1 and 2. The second
        // quad gets 4, 5, 6 and 5, 7, 6. The indices do not depend on the pose, so they are filled
        // once, while the vertices are filled again in each frame.
        for (int first = 0; first < std::ssize(_vertices); first += 4) {
            _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
    }

    void draw() {
        ++_frame;
        for (std::size_t sprite = 0; sprite < SPRITE_COUNT; ++sprite) {
            fill(&_vertices[4 * sprite], poseOf(sprite, _frame));
        }
        if (SDL_RenderGeometry(_renderer, _texture.get(), _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size())) != 0) {
            throw platform::Error(SDL_GetError());
        }
    }

private:
    // Turns the square about its centre. The sine and cosine already carry the half side of 16, so
    // each corner takes only sums: at rotation 0 the corners lie at x - 16 and x + 16, y - 16 and
    // y + 16, in the order top left, top right, bottom left, bottom right.
    static void fill(SDL_Vertex* quad, const Pose& pose) {
        constexpr SDL_Color OPAQUE{255, 255, 255, 255};
        constexpr float HALF = SPRITE_SIDE / 2.0F;

        const auto x = static_cast<float>(pose.x);
        const auto y = static_cast<float>(pose.y);
        const float cos = HALF * std::cos(static_cast<float>(pose.rotation));
        const float sin = HALF * std::sin(static_cast<float>(pose.rotation));
        quad[0] = {{x - cos + sin, y - sin - cos}, OPAQUE, {0, 0}};
        quad[1] = {{x + cos + sin, y + sin - cos}, OPAQUE, {1, 0}};
        quad[2] = {{x - cos - sin, y - sin + cos}, OPAQUE, {0, 1}};
        quad[3] = {{x + cos - sin, y + sin + cos}, OPAQUE, {1, 1}};
    }

    SDL_Renderer* _renderer;
    desktop::Handle<SDL_Texture, SDL_DestroyTexture> _texture;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::size_t _frame = 0;
};

} // namespace

double measureSpriteRatio() {
    // Declared first so that it goes last: the textures of both contenders belong to its renderer
    // and must be destroyed before it.
    DesktopRun run;
    SDL_Renderer* sdl = SDL_GetRenderer(run.host.window().get());
    fmt::print(stderr, "Renderer: {}\n", run.host.renderer().driverInfo());
    run.host.renderer().beginFrame(platform::BLACK);

    TreeSprites tree(run.host.renderer());
    HandFilledSprites byHand(sdl);
    // SDL may only queue the geometry when it is submitted. The flush makes each turn pay for its
    // own commands instead of leaving them to a later one.
    const auto submitting = [sdl](auto& sprites) {
        return [sdl, &sprites] {
            sprites.draw();
            SDL_RenderFlush(sdl);
        };
    };
    return timeRatio({"display tree", submitting(tree)}, {"by hand", submitting(byHand)}, Timing::Cpu);
}

} // namespace quorvane
