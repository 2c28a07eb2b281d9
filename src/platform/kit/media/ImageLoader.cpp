/*
 * Turns a source into a texture, at once or through a download, and fits an image to it. At most
 * one download is current: a new source or disposal closes it. The image is made at the first
 * arrangement that has a texture, and is hidden rather than removed when there is none.
 */
#include "platform/kit/media/ImageLoader.h"

#include "platform/web/PictureLoader.h"

#include <algorithm>

namespace platform {

void ImageLoader::setSource(ImageSource source) {
    // An equal source does nothing, so setting the same address again does not retry a failed
    // download.
    if (!change(_source, std::move(source))) {
        return;
    }
    abandonDownload();
    _texture = _source.texture;
    if (!_texture && !_source.url.empty()) {
        fetch(_source.url);
    }
}

void ImageLoader::fetch(const std::string& url) {
    _download = create<PictureLoader>();
    _download->addEventListener(Event::COMPLETE, this, [this] {
        // The member is emptied before the event goes out, so a listener that sets a new source
        // does not close the finished loader. The temporary keeps the loader alive while its
        // bitmap is read.
        _texture = Texture::fromBitmap(std::exchange(_download, nullptr)->bitmap());
        invalidate();
        dispatchEventWith(Event::COMPLETE);
    });
    _download->addEventListener(ErrorEvent::IO_ERROR, this, [this] {
        _download.reset();
        dispatchEventWith(ErrorEvent::IO_ERROR);
    });
    WebRequest request;
    request.url = url;
    _download->load(std::move(request));
}

void ImageLoader::abandonDownload() {
    if (const auto download = std::exchange(_download, nullptr)) {
        download->close();
    }
}

Size ImageLoader::measure() {
    if (!_texture) {
        return {};
    }
    // At a scale of 0.5, a 200 by 100 texture asks for 100 by 50; with a given height of 25 it
    // asks for a width of 50.
    const Size natural{_texture->width() * _textureScale, _texture->height() * _textureScale};
    if (!_keepsRatio || natural.width <= 0 || natural.height <= 0) {
        return natural;
    }
    // A side that is given decides the other.
    return {givenOr(givenHeight() * natural.width / natural.height, natural.width),
            givenOr(givenWidth() * natural.height / natural.width, natural.height)};
}

void ImageLoader::arrange() {
    if (_image) {
        _image->setVisible(_texture != nullptr);
    }
    if (!_texture) {
        return;
    }
    if (!_image) {
        _image = addChild(create<Image>(_texture));
    }
    _image->setTexture(_texture);
    _image->readjustSize();
    _image->setColor(_color);
    _image->setSmoothing(_smoothing);

    Size shown = size();
    if (_keepsRatio && _texture->width() > 0 && _texture->height() > 0) {
        // The smaller factor lets both sides fit: 200 by 100 in a 100 by 100 loader gives 0.5, so
        // 100 by 50 is shown, 25 from the top.
        const double scale = std::min(width() / _texture->width(), height() / _texture->height());
        shown = {_texture->width() * scale, _texture->height() * scale};
    }
    const auto placed = [this](double spare) { return _snaps ? roundHalfUp(spare / 2) : spare / 2; };
    fitObject(*_image, {placed(width() - shown.width), placed(height() - shown.height), shown.width, shown.height});
}

void ImageLoader::dispose() {
    abandonDownload();
    Control::dispose();
}

} // namespace platform
