/*
 * Recognises a picture by its first bytes and reads its declared size from the headers alone.
 * Because reads past the end give 0, a cut-off file ends the walks through segments and blocks, or
 * yields a size of 0, instead of reaching outside the data.
 */
#include "desktop/video/PictureHeader.h"

namespace desktop {
namespace {

/// Reads 0 past the end.
struct HeaderBytes {
    platform::ByteView file;

    int byte(std::size_t at) const { return at < file.size() ? file[at] : 0; }
    int bigEndian16(std::size_t at) const { return byte(at) << 8 | byte(at + 1); }
    // A value of 0x80000000 or more comes out negative, so callers must check for a positive size.
    int bigEndian32(std::size_t at) const { return bigEndian16(at) << 16 | bigEndian16(at + 2); }
    int littleEndian16(std::size_t at) const { return byte(at + 1) << 8 | byte(at); }
};

PictureHeader pngHeader(HeaderBytes bytes) {
    // The signature takes 8 bytes, and the first chunk's length and name 8 more.
    constexpr std::size_t SIZE_OFFSET = 16;
    return {PictureFormat::Png, bytes.bigEndian32(SIZE_OFFSET), bytes.bigEndian32(SIZE_OFFSET + 4)};
}

/// Walks the segments up to the start of the frame.
std::optional<PictureHeader> jpegHeader(HeaderBytes bytes) {
    constexpr int MARKER = 0xFF;
    // C4, C8 and CC lie in the same range but do not start a frame.
    const auto startsFrame = [](int kind) {
        return kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
    };

    for (std::size_t at = 2; bytes.byte(at) == MARKER;) {
        const int kind = bytes.byte(at + 1);
        if (startsFrame(kind)) {
            // The height is stored before the width.
            return PictureHeader{PictureFormat::Jpeg, bytes.bigEndian16(at + 7), bytes.bigEndian16(at + 5)};
        }
        // A segment's length includes its own two bytes but not the marker: a length of 16 moves
        // on by 18. A repeated 0xFF is padding, passed one byte at a time.
        at += kind == MARKER ? 1 : 2 + static_cast<std::size_t>(bytes.bigEndian16(at + 2));
    }
    return std::nullopt;
}

/// Walks the blocks up to the first image, which is the one that is decoded.
std::optional<PictureHeader> gifHeader(HeaderBytes bytes) {
    constexpr std::size_t FLAGS_OFFSET = 10;
    constexpr std::size_t PALETTE_OFFSET = 13;
    constexpr int HAS_PALETTE = 0x80;
    constexpr int PALETTE_BITS = 0x07;

    const int flags = bytes.byte(FLAGS_OFFSET);
    // Palette bits of 1 mean 2 << 1 = 4 colours of 3 bytes, so the blocks start at 13 + 12 = 25.
    std::size_t at = PALETTE_OFFSET + ((flags & HAS_PALETTE) != 0 ? 3 * (2U << (flags & PALETTE_BITS)) : 0);
    while (bytes.byte(at) == '!') {
        // Passes the mark and label, then length-prefixed pieces until a length of 0.
        for (at += 2; bytes.byte(at) != 0;) {
            at += 1 + static_cast<std::size_t>(bytes.byte(at));
        }
        ++at;
    }
    if (bytes.byte(at) != ',') {
        return std::nullopt;
    }
    return PictureHeader{PictureFormat::Gif, bytes.littleEndian16(at + 5), bytes.littleEndian16(at + 7)};
}

} // namespace

std::optional<PictureHeader> readPictureHeader(platform::ByteView file) {
    const std::string_view text = platform::asText(file);
    if (text.starts_with("\x89PNG\r\n\x1A\n")) {
        return pngHeader({file});
    }
    if (text.starts_with("\xFF\xD8")) {
        return jpegHeader({file});
    }
    if (text.starts_with("GIF8")) {
        return gifHeader({file});
    }
    return std::nullopt;
}

} // namespace desktop
