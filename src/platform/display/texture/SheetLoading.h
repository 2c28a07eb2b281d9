#pragma once

#include "platform/display/texture/TextureSheet.h"

#include <memory>

namespace platform {

// These sheets keep their source, to upload it again after a lost device.

std::shared_ptr<TextureSheet> loadSheet(Bitmap bitmap);
/// From an embedded picture file, whose bytes must outlive the sheet.
std::shared_ptr<TextureSheet> loadSheet(ByteView file);

/// Decodes and uploads a file while there is time to spare. The next `loadSheet` of that file then costs nothing.
void preloadSheet(ByteView file);

} // namespace platform
