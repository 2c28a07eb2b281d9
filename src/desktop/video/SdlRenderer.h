#pragma once

#include "desktop/Handle.h"
#include "platform/host/Renderer.h"
#include "platform/host/ScreenMetrics.h"

#include <SDL.h>

#include <vector>

namespace desktop {

/// Draws the screen letterboxed into a window, at the window's real pixel size. In a window smaller than the
/// screen, where art would shimmer, it draws at twice that size and averages.
class SdlRenderer : public platform::Renderer {
public:
    /// An error when the window can have no renderer that blends premultiplied colours.
    SdlRenderer(SDL_Window* window, platform::ScreenMetrics screen);

    std::unique_ptr<platform::GpuTexture> upload(const platform::Bitmap& bitmap) override;

    void beginFrame(platform::Color background) override;
    void endFrame() override;
    void beginPicture(int width, int height) override;
    platform::Bitmap endPicture() override;

    void setClip(const std::optional<platform::Rectangle>& clip) override;
    void drawQuads(platform::GpuTexture* texture, platform::Smoothing smoothing,
                   std::span<const platform::Vertex> vertices) override;

    std::string driverInfo() const override { return _driverInfo; }

    /// The whole window as drawn so far; call it before `endFrame`.
    platform::Bitmap readFrame();

private:
    SDL_Renderer* sdl() const { return _renderer.get(); }
    void beginOversampling();
    void endOversampling();
    platform::Bitmap readPixels();
    void coverQuads(std::size_t count);

    platform::ScreenMetrics _screen;
    Handle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    Handle<SDL_Texture, SDL_DestroyTexture> _picture;
    Handle<SDL_Texture, SDL_DestroyTexture> _oversampled;
    double _oversampledBelow = 1;  // pixels of the window to a unit
    platform::Rectangle _viewport; // pixels of the target
    platform::Point _scale{1, 1};  // pixels of the target to a unit
    std::vector<int> _indices;     // two triangles for each quad of the largest batch so far
    std::string _driverInfo;
};

} // namespace desktop
