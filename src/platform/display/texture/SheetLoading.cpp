/*
 * Turns a bitmap or an embedded file into an uploaded sheet whose `onRestore` holds the source, so
 * that the first upload and a later restore take the same path. Preloaded sheets wait in a map
 * until a load of the same file takes them out.
 */
#include "platform/display/texture/SheetLoading.h"

#include "platform/core/Global.h"

#include <map>

namespace platform {

namespace {

/// By the address of their files.
Global<std::map<const std::uint8_t*, std::shared_ptr<TextureSheet>>> preloadedSheets;

template <class Source>
std::shared_ptr<TextureSheet> uploadSheet(Source source) {
    auto sheet = create<TextureSheet>();
    sheet->onRestore = [source = std::move(source)](TextureSheet& target) { target.upload(source); };
    sheet->onRestore(*sheet);
    return sheet;
}

} // namespace

std::shared_ptr<TextureSheet> loadSheet(Bitmap bitmap) {
    return uploadSheet(std::move(bitmap));
}

std::shared_ptr<TextureSheet> loadSheet(ByteView file) {
    // Extracting hands the sheet over: a second load of the same file finds no entry and uploads a
    // sheet of its own.
    const auto preloaded = preloadedSheets->extract(file.data());
    return preloaded ? preloaded.mapped() : uploadSheet(file);
}

void preloadSheet(ByteView file) {
    preloadedSheets->insert_or_assign(file.data(), uploadSheet(file));
}

} // namespace platform
