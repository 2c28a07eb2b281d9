/*
 * Checks which pictures the codec decodes and which it refuses by returning nothing, with sizes on
 * both sides of the 4096 pixel limit.
 */
#include "desktop/video/SdlImageCodec.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(SdlImageCodecTest, ReadsPngJpegAndGif) {
    SdlImageCodec codec;
    const platform::Bitmap picture = platform::solidBitmap(5, 3, 0x2080C0, 100);
    // PNG is lossless, so all bytes have to match, including the alpha of 100.
    EXPECT_EQ(codec.decode(platform::encodePng(picture)).value().pixels, picture.pixels);

    const platform::Bitmap jpeg = codec.decode(codec.encodeJpeg(platform::solidBitmap(5, 3, 0x2080C0), 100)).value();
    EXPECT_EQ(jpeg.width, 5);
    // JPEG is lossy even at quality 100, hence the tolerance.
    EXPECT_NEAR(platform::blueOf(platform::colorAt(jpeg, 4, 2)), 0xC0, 2);

    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes; a plain C string would end at the first.
    const auto redDot = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0!\xF9\4\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;
    EXPECT_EQ(codec.decode(platform::asBytes(redDot)).value().pixels, (platform::Bytes{255, 0, 0, 255}));
}

TEST(SdlImageCodecTest, RefusesWhatIsDamagedOrTooLarge) {
    SdlImageCodec codec;
    const platform::Bytes png = platform::encodePng(platform::solidBitmap(64, 64));
    EXPECT_FALSE(codec.decode({}));
    // An intact header is not enough: the pixel data ends halfway.
    EXPECT_FALSE(codec.decode(platform::ByteView(png).first(png.size() / 2)));
    EXPECT_FALSE(codec.decode(platform::asBytes("<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>")));
    EXPECT_FALSE(codec.decode(platform::encodePng(platform::solidBitmap(4097, 1))));
    // Height is limited as well as width.
    EXPECT_FALSE(codec.decode(codec.encodeJpeg(platform::solidBitmap(1, 4097), 50)));
    EXPECT_TRUE(codec.decode(platform::encodePng(platform::solidBitmap(4096, 1))));
}

} // namespace
} // namespace desktop
