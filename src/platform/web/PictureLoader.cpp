/*
 * Decodes a reply's body into a bitmap; when that fails, it empties the bitmap and refuses the
 * reply.
 */
#include "platform/web/PictureLoader.h"

#include "platform/host/Host.h"
#include "platform/host/ImageCodec.h"

namespace platform {

bool PictureLoader::accept(const std::string& body) {
    std::optional<Bitmap> bitmap = host().imageCodec().decode(asBytes(body));
    _bitmap = bitmap ? std::move(*bitmap) : Bitmap();
    return bitmap.has_value();
}

} // namespace platform
