#pragma once

#include "platform/host/Renderer.h"
#include "platform/host/ScreenMetrics.h"

#include <functional>
#include <vector>

namespace platform {

/// Notes the draw calls of the last frame or picture. With real graphics it also has the desktop's renderer,
/// offscreen, draw the pictures and the captured frames.
class RecordingRenderer : public Renderer {
public:
    struct DrawCall {
        const GpuTexture* texture;
        Smoothing smoothing;
        std::optional<Rectangle> clip;
        std::size_t firstVertex;
        std::size_t quadCount;
    };

    RecordingRenderer(ScreenMetrics screen, bool hasRealGraphics);
    ~RecordingRenderer() override;

    std::unique_ptr<GpuTexture> upload(const Bitmap& bitmap) override;
    void beginFrame(Color background) override;
    void endFrame() override;
    void beginPicture(int width, int height) override;
    Bitmap endPicture() override;
    void setClip(const std::optional<Rectangle>& clip) override;
    void drawQuads(GpuTexture* texture, Smoothing smoothing, std::span<const Vertex> quads) override;
    std::string driverInfo() const override { return driver; }

    /// The pixels of the frame that `draw` draws. Needs real graphics.
    Bitmap capture(const std::function<void()>& draw);

    std::vector<DrawCall> drawCalls;
    std::vector<Vertex> vertices;
    Color backgroundColor = BLACK;
    int uploadCount = 0;
    std::string driver = "Recording renderer";

private:
    struct RealGraphics;

    void beginRecording();

    std::unique_ptr<RealGraphics> _real;
    bool _isForwarding = false;
    std::optional<Rectangle> _clip;
    Bitmap _result;
};

} // namespace platform
