#pragma once

#include "platform/core/Bitmap.h"
#include "platform/web/WebLoader.h"

namespace platform {

/// Loads a picture from the web. A reply that is no picture, or too large a one, is an error.
class PictureLoader : public WebLoader {
public:
    /// The picture, once "complete" has been sent.
    const Bitmap& bitmap() const { return _bitmap; }

protected:
    bool accept(const std::string& body) override;

private:
    Bitmap _bitmap;
};

} // namespace platform
