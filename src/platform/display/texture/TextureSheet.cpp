/*
 * Holds the pixels of a picture on the graphics device and keeps a list of the living sheets,
 * which each constructor joins. After a lost device `restoreAll` walks that list and calls the
 * `onRestore` of each sheet that has one, which is expected to call `upload` again.
 */
#include "platform/display/texture/TextureSheet.h"

#include "platform/core/Global.h"
#include "platform/core/Ref.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/host/Host.h"
#include "platform/host/ImageCodec.h"

#include <vector>

namespace platform {

namespace {

Global<std::vector<Ref<TextureSheet>>> allSheets;

} // namespace

TextureSheet::TextureSheet() {
    // The list does not own its sheets. Entries of destroyed ones are swept out here, so that it
    // does not grow without end.
    std::erase_if(*allSheets, [](const Ref<TextureSheet>& sheet) { return !sheet; });
    allSheets->emplace_back(this);
}

void TextureSheet::restoreAll() {
    // Walks a copy, since a handler that creates a sheet changes the list.
    for (const Ref<TextureSheet>& sheet : std::vector(*allSheets)) {
        if (sheet && sheet->onRestore) {
            runHandler([&] { sheet->onRestore(*sheet); });
        }
    }
}

void TextureSheet::upload(const Bitmap& bitmap) {
    _gpuTexture.reset(); // first, so that the device never has to hold both
    _gpuTexture = host().renderer().upload(bitmap);
    _pixelSize = {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
}

void TextureSheet::upload(ByteView file) {
    // Decoding comes before the old texture is released, so an unreadable file leaves the sheet as
    // it was.
    const std::optional<Bitmap> bitmap = host().imageCodec().decode(file);
    if (!bitmap) {
        throw Error("The picture cannot be read.");
    }
    upload(*bitmap);
}

} // namespace platform
