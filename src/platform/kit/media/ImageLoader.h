#pragma once

#include "platform/core/Callback.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/core/Control.h"

#include <string>

namespace platform {

class PictureLoader;

/// A texture, the web address of a picture, or neither.
struct ImageSource {
    ImageSource() = default;
    ImageSource(TexturePtr picture) : texture(std::move(picture)) {}
    ImageSource(std::string address) : url(std::move(address)) {}

    explicit operator bool() const { return texture || !url.empty(); }
    friend bool operator==(const ImageSource&, const ImageSource&) = default;

    TexturePtr texture;
    std::string url;
};

/// Shows a picture, fitted to its size and centred. After fetching one from the web it dispatches "complete",
/// or "ioError" and stays empty.
class ImageLoader : public Control, public Tintable {
public:
    static inline Global<StyleProvider<ImageLoader>> globalStyleProvider;

    using Factory = Callback<std::shared_ptr<ImageLoader>()>;

    const ImageSource& source() const { return _source; }
    void setSource(ImageSource source);
    /// The picture shown; none until it has arrived.
    const TexturePtr& texture() const { return _texture; }

    /// Scales the size that the picture asks for.
    double textureScale() const { return _textureScale; }
    void setTextureScale(double scale) { change(_textureScale, scale); }
    void setMaintainAspectRatio(bool keeps) { change(_keepsRatio, keeps); }
    /// Puts the picture on whole points of the loader.
    void setSnapToPixels(bool snaps) { change(_snaps, snaps); }
    void setSmoothing(Smoothing smoothing) { change(_smoothing, smoothing); }
    Color color() const override { return _color; }
    void setColor(Color color) override { change(_color, color); }

    DisplayObject* hitTest(Point point) override { return hitTestSolid(point, false); }
    void dispose() override;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    Size measure() override;
    void arrange() override;

private:
    void fetch(const std::string& url);
    void abandonDownload();

    ImageSource _source;
    TexturePtr _texture;
    std::shared_ptr<PictureLoader> _download;
    std::shared_ptr<Image> _image;
    double _textureScale = 1;
    Color _color = WHITE;
    Smoothing _smoothing = Smoothing::Bilinear;
    bool _keepsRatio = true;
    bool _snaps = false;
};

} // namespace platform
