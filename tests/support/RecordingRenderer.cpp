/*
 * Records the draw calls and vertices of the latest frame or picture, and passes them on to a real
 * offscreen renderer only while `_isForwarding` is set. `capture` sets that flag for one frame and
 * `beginPicture` for one picture, and the matching end call clears it. `_result` carries pixels
 * between calls: from `endFrame` to `capture`, or from `beginPicture` to `endPicture` when there
 * are no real graphics.
 */
#include "support/RecordingRenderer.h"

#include "desktop/video/SdlRenderer.h"
#include "desktop/video/SdlSurface.h"
#include "desktop/video/Window.h"
#include "platform/core/Error.h"

#include <utility>

namespace platform {

struct RecordingRenderer::RealGraphics {
    // Declared before the renderer, which is built from it and has to be destroyed first.
    desktop::Window window;
    desktop::SdlRenderer renderer;

    explicit RealGraphics(ScreenMetrics screen)
        : window("Test", screen, desktop::Window::Mode::Offscreen), renderer(window.get(), screen) {}
};

RecordingRenderer::RecordingRenderer(ScreenMetrics screen, bool hasRealGraphics)
    : _real(hasRealGraphics ? std::make_unique<RealGraphics>(screen) : nullptr) {}

RecordingRenderer::~RecordingRenderer() = default;

std::unique_ptr<GpuTexture> RecordingRenderer::upload(const Bitmap& bitmap) {
    ++uploadCount;
    // Goes to the real renderer even when nothing is forwarded, so that a texture uploaded outside
    // `capture` can be drawn inside it.
    return _real ? _real->renderer.upload(bitmap) : std::make_unique<GpuTexture>();
}

void RecordingRenderer::beginFrame(Color background) {
    beginRecording();
    backgroundColor = background;
    if (_isForwarding) {
        _real->renderer.beginFrame(background);
    }
}

void RecordingRenderer::endFrame() {
    if (std::exchange(_isForwarding, false)) {
        _result = _real->renderer.readFrame();
        _real->renderer.endFrame();
    }
}

void RecordingRenderer::beginPicture(int width, int height) {
    beginRecording();
    _isForwarding = _real != nullptr;
    if (_isForwarding) {
        _real->renderer.beginPicture(width, height);
    } else {
        _result = desktop::transparentBitmap(width, height);
    }
}

Bitmap RecordingRenderer::endPicture() {
    return std::exchange(_isForwarding, false) ? _real->renderer.endPicture() : std::exchange(_result, {});
}

void RecordingRenderer::setClip(const std::optional<Rectangle>& clip) {
    _clip = clip;
    if (_isForwarding) {
        _real->renderer.setClip(clip);
    }
}

void RecordingRenderer::drawQuads(GpuTexture* texture, Smoothing smoothing, std::span<const Vertex> quads) {
    // Noted before the vertices are appended, so that the old size is the index of the first new
    // one. With 4 vertices stored, 8 more give `firstVertex` 4 and `quadCount` 2.
    drawCalls.push_back({texture, smoothing, _clip, vertices.size(), quads.size() / 4});
    vertices.insert(vertices.end(), quads.begin(), quads.end());
    if (_isForwarding) {
        _real->renderer.drawQuads(texture, smoothing, quads);
    }
}

Bitmap RecordingRenderer::capture(const std::function<void()>& draw) {
    if (!_real) {
        throw Error("Capturing a frame needs a test host with real graphics.");
    }
    // Set before `draw`, because `beginFrame` already looks at it. `draw` has to run a whole
    // frame, since `endFrame` fills `_result`.
    _isForwarding = true;
    draw();
    return std::exchange(_result, {});
}

void RecordingRenderer::beginRecording() {
    drawCalls.clear();
    vertices.clear();
    _clip.reset();
}

} // namespace platform
