#include "desktop/video/AnticipatingCodec.h"
#include "desktop/video/SdlImageCodec.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(SdlImageCodecTest, ReadsPngJpegAndGif) {
    SdlImageCodec codec;
    const platform::Bitmap picture = platform::solidBitmap(5, 3, 0x2080C0, 100);
    EXPECT_EQ(codec.decode(platform::encodePng(picture)).value().pixels, picture.pixels);

    const platform::Bitmap jpeg = codec.decode(codec.encodeJpeg(platform::solidBitmap(5, 3, 0x2080C0), 100)).value();
    EXPECT_EQ(jpeg.width, 5);
    EXPECT_NEAR(platform::blueOf(platform::colorAt(jpeg, 4, 2)), 0xC0, 2);

    using namespace std::string_view_literals;
    const auto redDot = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0!\xF9\4\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;
    EXPECT_EQ(codec.decode(platform::asBytes(redDot)).value().pixels, (platform::Bytes{255, 0, 0, 255}));
}

TEST(SdlImageCodecTest, RefusesWhatIsDamagedOrTooLarge) {
    SdlImageCodec codec;
    const platform::Bytes png = platform::encodePng(platform::solidBitmap(64, 64));
    EXPECT_FALSE(codec.decode({}));
    EXPECT_FALSE(codec.decode(platform::ByteView(png).first(png.size() / 2)));
    EXPECT_FALSE(codec.decode(platform::asBytes("<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>")));
    EXPECT_FALSE(codec.decode(platform::encodePng(platform::solidBitmap(4097, 1))));
    EXPECT_FALSE(codec.decode(codec.encodeJpeg(platform::solidBitmap(1, 4097), 50)));
    EXPECT_TRUE(codec.decode(platform::encodePng(platform::solidBitmap(4096, 1))));
}

TEST(AnticipatingCodecTest, GivesEachFileItsOwnPixelsAsOftenAsItIsAsked) {
    const platform::Bitmap red = platform::solidBitmap(5, 3, 0xFF0000);
    const platform::Bitmap blue = platform::solidBitmap(3, 5, 0x0000FF);
    const platform::Bytes redFile = platform::encodePng(red);
    const platform::Bytes blueFile = platform::encodePng(blue);
    const platform::ByteView cutShort = platform::ByteView(redFile).first(redFile.size() / 2);

    AnticipatingCodec codec;
    codec.anticipate(redFile);
    codec.anticipate(blueFile);
    EXPECT_FALSE(codec.decode(cutShort));
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(codec.decode(blueFile).value().pixels, blue.pixels);
        EXPECT_EQ(codec.decode(redFile).value().pixels, red.pixels);
    }
}

} // namespace
} // namespace desktop
