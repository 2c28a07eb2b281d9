#pragma once

#include "platform/core/Bytes.h"
#include "platform/stage/Clip.h"

#include <memory>
#include <vector>

namespace platform {

class MovieLayer;

/// A simple frame animation, which carries no code.
///
/// Its file is the line "QMOVIE1", an XML document, a NUL byte and a PNG sheet. The root element
/// `<movie width height frames>` holds the sheet's regions, as in a `TextureAtlas`, and then one
/// `<layer region>` for each `MovieLayer`, in drawing order.
class Movie : public Clip {
public:
    /// An error when the file is damaged. Its bytes must outlive the movie.
    static std::shared_ptr<Movie> fromFile(ByteView file);

    Movie(Size nominalSize, int totalFrames, std::vector<std::shared_ptr<MovieLayer>> layers);

    /// The size that the file declares, whatever the scale.
    double nominalWidth() const { return _nominalSize.width; }
    double nominalHeight() const { return _nominalSize.height; }

    Rectangle boundsUnder(const Matrix& matrix) const override;

    /// Stops, and frees the pictures.
    void unload();

protected:
    void onCreated() override;
    void showFrame() override;

private:
    Size _nominalSize;
    std::vector<std::shared_ptr<MovieLayer>> _layers;
};

} // namespace platform
