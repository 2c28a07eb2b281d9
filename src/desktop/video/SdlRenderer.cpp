/*
 * Draws textured quads through SDL with premultiplied alpha: upload() multiplies alpha into the
 * colours, and endPicture() divides it out again. beginFrame() fits the screen into the window and
 * sets _viewport and _scale, which setClip() uses for each clip. A frame much smaller than the
 * screen is drawn at double size into _oversampled, and endFrame() or readFrame() shrinks it onto
 * the window. beginPicture() and endPicture() draw into a texture instead and change the same two
 * fields, so a frame must begin anew after them.
 */
#include "desktop/video/SdlRenderer.h"

#include "desktop/video/Letterbox.h"
#include "desktop/video/SdlSurface.h"
#include "platform/core/Error.h"
#include "platform/core/Number.h"

#include <array>

namespace desktop {
namespace {

constexpr unsigned FULL = 255;
constexpr std::size_t ALPHA = 3; // its place in a pixel
constexpr int OVERSAMPLING = 2;
constexpr std::string_view SOFTWARE_MARK = " (software)";
constexpr int VERTICES_PER_QUAD = 4;
// The two triangles share the edge between corners 1 and 2, so a quad's vertices come in the order
// of a Z.
constexpr std::array QUAD_TRIANGLES{0, 1, 2, 1, 3, 2};

using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

struct SdlTexture : platform::GpuTexture {
    TextureHandle handle;
    // Must match the mode SDL has for the texture. A new one is linear through the hint in
    // SdlRenderer's constructor.
    platform::Smoothing smoothing = platform::Smoothing::Bilinear;
};

// The source is added as it is, since its colours already contain their alpha, and what lies below
// is scaled by one minus that alpha.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

TextureHandle createTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    TextureHandle texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) {
        throw platform::Error(std::string("Cannot create a texture: ") + SDL_GetError());
    }
    return texture;
}

void premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += BYTES_PER_PIXEL) {
        const unsigned alpha = pixels[at + ALPHA];
        for (std::size_t channel = at; alpha != FULL && channel < at + ALPHA; ++channel) {
            // Adding half the divisor rounds to nearest: 200 at alpha 128 gives 25727 / 255, so
            // 100.
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * alpha + FULL / 2) / FULL);
        }
    }
}

void unpremultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += BYTES_PER_PIXEL) {
        const unsigned alpha = pixels[at + ALPHA];
        for (std::size_t channel = at; alpha != 0 && channel < at + ALPHA; ++channel) {
            // Reverses premultiply() up to rounding: 100 at alpha 128 gives 25564 / 128, so 199.
            // The minimum catches colours above their alpha, and pixels with alpha 0 are skipped
            // because they would divide by zero.
            pixels[channel] = static_cast<std::uint8_t>(std::min(FULL, (pixels[channel] * FULL + alpha / 2) / alpha));
        }
    }
}

/// Rounds the edges rather than the size, so that neighbours still meet.
SDL_Rect toPixels(const platform::Rectangle& area) {
    // Areas from 0 to 1.4 and from 1.4 to 2.8 get the edges 0, 1 and 3, so widths of 1 and 2.
    // Rounding the sizes would give 1 and 1 and leave a gap.
    const auto round = [](double value) { return platform::toInt32(platform::roundHalfUp(value)); };
    const int left = round(area.left());
    const int top = round(area.top());
    return {left, top, round(area.right()) - left, round(area.bottom()) - top};
}

std::string describeDriver(SDL_Renderer* renderer) {
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;

    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::string description = info.name;
    // Only the OpenGL drivers can be asked for the name of their device.
    if (!description.starts_with("opengl")) {
        return description;
    }
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    if (const char* device = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr) {
        const std::string name = device;
        // These two names belong to OpenGL drivers that draw on the processor. The mark they get
        // also lowers the limit for oversampling in the constructor.
        const bool runsOnProcessor = name.starts_with("llvmpipe") || name.starts_with("softpipe");
        description += " " + name + std::string(runsOnProcessor ? SOFTWARE_MARK : "");
    }
    return description;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, platform::ScreenMetrics screen) : _screen(screen) {
    // SDL reads these hints when it creates the renderer and the textures, so they are set before
    // either exists.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    _renderer.reset(SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    // SDL's own software renderer, its last resort, refuses this blending.
    if (!_renderer || SDL_SetRenderDrawBlendMode(sdl(), premultipliedBlending()) != 0) {
        throw platform::Error(std::string("There is no usable renderer; OpenGL is needed: ") + SDL_GetError());
    }
    _driverInfo = describeDriver(sdl());
    if (_driverInfo.ends_with(SOFTWARE_MARK)) {
        _oversampledBelow = 0.6; // a processor has no time for many more pixels than the screen's own
    }
}

std::unique_ptr<platform::GpuTexture> SdlRenderer::upload(const platform::Bitmap& bitmap) {
    // An atlas goes up in bands, so that it is never in memory twice.
    constexpr int BAND_HEIGHT = 128;

    auto texture = std::make_unique<SdlTexture>();
    texture->handle = createTexture(sdl(), SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    SDL_SetTextureBlendMode(texture->handle.get(), premultipliedBlending());

    const std::ptrdiff_t pitch = std::ptrdiff_t{bitmap.width} * BYTES_PER_PIXEL;
    // Checked before the bands are cut, as their iterators would otherwise run past the end of the
    // pixels.
    if (std::ssize(bitmap.pixels) != pitch * bitmap.height) {
        throw platform::Error("The bitmap's pixels do not match its size.");
    }
    platform::Bytes pixels;
    for (int top = 0; top < bitmap.height; top += BAND_HEIGHT) {
        // The last band may be lower: a height of 300 goes up as 128, 128 and 44.
        const SDL_Rect band{0, top, bitmap.width, std::min(BAND_HEIGHT, bitmap.height - top)};
        const auto first = bitmap.pixels.begin() + top * pitch;
        pixels.assign(first, first + band.h * pitch);
        premultiply(pixels);
        SDL_UpdateTexture(texture->handle.get(), &band, pixels.data(), static_cast<int>(pitch));
    }
    return texture;
}

void SdlRenderer::beginFrame(platform::Color background) {
    // A picture is still open when an error interrupted its drawing.
    _picture.reset();
    SDL_SetRenderTarget(sdl(), nullptr);

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl(), &width, &height);
    const Letterbox letterbox(_screen, {static_cast<double>(width), static_cast<double>(height)});
    _viewport = letterbox.area();
    _scale = {letterbox.toWindow().a, letterbox.toWindow().d};

    const SDL_Rect viewport = toPixels(_viewport);
    // SDL multiplies a viewport by the current scale, so the scale of the last frame is lifted
    // before the viewport is set in real pixels.
    SDL_RenderSetScale(sdl(), 1, 1);
    SDL_RenderSetClipRect(sdl(), nullptr);
    SDL_RenderSetViewport(sdl(), &viewport);
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, FULL);
    // Clearing ignores the viewport, so this also blackens the bars around the screen.
    SDL_RenderClear(sdl());
    if (_scale.x < _oversampledBelow) {
        beginOversampling();
    } else {
        // Frees the large texture once the window no longer needs it.
        _oversampled.reset();
    }
    if (background != platform::BLACK) {
        SDL_SetRenderDrawColor(sdl(), static_cast<Uint8>(platform::redOf(background)),
                               static_cast<Uint8>(platform::greenOf(background)),
                               static_cast<Uint8>(platform::blueOf(background)), FULL);
        // Unlike clearing, filling stays within the viewport, so the bars remain black.
        SDL_RenderFillRect(sdl(), nullptr);
    }
    // Besides removing the clip, this puts _scale into force, which was lifted above.
    setClip(std::nullopt);
}

void SdlRenderer::beginOversampling() {
    // The origin moves to 0 because the target is now a texture without bars. A viewport of 400 ×
    // 300 at a scale of 0.5 becomes 800 × 600 at a scale of 1.
    _viewport = {0, 0, _viewport.width * OVERSAMPLING, _viewport.height * OVERSAMPLING};
    _scale = {_scale.x * OVERSAMPLING, _scale.y * OVERSAMPLING};

    const SDL_Rect wanted = toPixels(_viewport);
    // Stays empty when there is no texture yet, so the comparison below fails and one is created.
    // A texture of the right size is kept from frame to frame.
    SDL_Rect present{};
    if (_oversampled) {
        SDL_QueryTexture(_oversampled.get(), nullptr, nullptr, &present.w, &present.h);
    }
    if (!SDL_RectEquals(&present, &wanted)) {
        _oversampled = createTexture(sdl(), SDL_TEXTUREACCESS_TARGET, wanted.w, wanted.h);
    }
    SDL_SetRenderTarget(sdl(), _oversampled.get());
    // Uses the black that beginFrame() has just set as the drawing colour.
    SDL_RenderClear(sdl());
}

void SdlRenderer::endOversampling() {
    // The target tells whether the halving is still due. After readFrame() it is the window again,
    // so endFrame() does not copy a second time.
    if (_oversampled && SDL_GetRenderTarget(sdl()) == _oversampled.get()) {
        // The window gets back its viewport, and bilinear halving is the mean of four pixels.
        SDL_SetRenderTarget(sdl(), nullptr);
        SDL_RenderCopy(sdl(), _oversampled.get(), nullptr, nullptr);
    }
}

void SdlRenderer::endFrame() {
    endOversampling();
    SDL_RenderPresent(sdl());
}

void SdlRenderer::beginPicture(int width, int height) {
    _picture = createTexture(sdl(), SDL_TEXTUREACCESS_TARGET, width, height);
    _viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    _scale = {1, 1};
    SDL_SetRenderTarget(sdl(), _picture.get());
    // Starts fully transparent, so undrawn parts of the picture keep alpha 0.
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 0);
    SDL_RenderClear(sdl());
}

platform::Bitmap SdlRenderer::endPicture() {
    // Read while the texture is still the target, because readPixels() takes whatever the current
    // target holds. The target is then switched back before its texture is destroyed.
    platform::Bitmap bitmap = readPixels();
    SDL_SetRenderTarget(sdl(), nullptr);
    _picture.reset();
    unpremultiply(bitmap.pixels);
    return bitmap;
}

void SdlRenderer::setClip(const std::optional<platform::Rectangle>& clip) {
    // SDL takes a clip in whole scaled units; with the scale lifted, these are the real pixels.
    SDL_RenderSetScale(sdl(), 1, 1);
    if (clip) {
        const platform::Rectangle scaled = platform::Matrix{.a = _scale.x, .d = _scale.y}.apply(*clip);
        // A clip is relative to the viewport's corner, so it is cut to a rectangle from 0, 0
        // rather than to _viewport itself.
        const SDL_Rect pixels = toPixels(scaled.intersection({0, 0, _viewport.width, _viewport.height}));
        SDL_RenderSetClipRect(sdl(), &pixels);
    } else {
        SDL_RenderSetClipRect(sdl(), nullptr);
    }
    // The quads that follow are in units of the screen and need the scale back.
    SDL_RenderSetScale(sdl(), static_cast<float>(_scale.x), static_cast<float>(_scale.y));
}

void SdlRenderer::drawQuads(platform::GpuTexture* texture, platform::Smoothing smoothing,
                            std::span<const platform::Vertex> vertices) {
    if (vertices.empty()) {
        return;
    }
    // The texture must come from upload(), as the cast is unchecked. Null draws the quads in their
    // vertex colours alone.
    auto* own = static_cast<SdlTexture*>(texture);
    if (own != nullptr && own->smoothing != smoothing) {
        // The mode would also reach what is queued but not yet drawn.
        SDL_RenderFlush(sdl());
        SDL_SetTextureScaleMode(own->handle.get(),
                                smoothing == platform::Smoothing::None ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        own->smoothing = smoothing;
    }

    // Four vertices make a quad; any left over are referred to by no index.
    const std::size_t quads = vertices.size() / VERTICES_PER_QUAD;
    coverQuads(quads);
    constexpr int STRIDE = sizeof(platform::Vertex);
    const platform::Vertex& first = vertices.front();
    // SDL steps through the vertices in place, so their layout matters: y must directly follow x,
    // v must follow u, and the four colour bytes start at `red`.
    SDL_RenderGeometryRaw(sdl(), own != nullptr ? own->handle.get() : nullptr, &first.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(&first.red), STRIDE, &first.u, STRIDE,
                          static_cast<int>(vertices.size()), _indices.data(),
                          static_cast<int>(quads * QUAD_TRIANGLES.size()), sizeof(int));
}

platform::Bitmap SdlRenderer::readFrame() {
    endOversampling();
    // Widens the view to the entire window, so the bars are part of the result. The next
    // beginFrame() sets the viewport again.
    SDL_RenderSetViewport(sdl(), nullptr);
    return readPixels();
}

platform::Bitmap SdlRenderer::readPixels() {
    int width = 0;
    int height = 0;
    // Gives the size of the target texture if one is set, otherwise of the window, so this serves
    // both pictures and frames.
    SDL_GetRendererOutputSize(sdl(), &width, &height);
    platform::Bitmap bitmap = transparentBitmap(width, height);
    const SDL_Rect all{0, 0, width, height};
    if (SDL_RenderReadPixels(sdl(), &all, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * BYTES_PER_PIXEL) != 0) {
        throw platform::Error(std::string("Cannot read what was drawn: ") + SDL_GetError());
    }
    return bitmap;
}

void SdlRenderer::coverQuads(std::size_t count) {
    // The list only grows, and larger draws reuse its start. Quad 2 adds 8, 9, 10, 9, 11, 10.
    for (std::size_t quad = _indices.size() / QUAD_TRIANGLES.size(); quad < count; ++quad) {
        for (const int corner : QUAD_TRIANGLES) {
            _indices.push_back(static_cast<int>(quad) * VERTICES_PER_QUAD + corner);
        }
    }
}

} // namespace desktop
