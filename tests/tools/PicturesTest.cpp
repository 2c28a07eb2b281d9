/*
 * Checks how pictures are baked: sheets are packed, SVG drawings rasterised and movies encoded.
 * The sheet tests work in memory, while the `Sources` tests write small source files into a folder
 * of their own, which is removed after each test. Expected pixels and positions are worked out
 * from the sources, and the tests of broken sources also require the error to name the file.
 */
#include "bake/Drawing.h"
#include "bake/Movie.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Sources : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Relies on `writeFile` to make missing folders, since nothing here creates `folder` or the
    // `near/below` that one test writes to.
    Path write(const Path& name, std::string_view text) const {
        writeFile(folder / name, text);
        return folder / name;
    }

    // Each drawing made here is 10 by 5, which the expected sizes below depend on.
    Path writeSvg(const Path& name, const std::string& body) const {
        return write(name, "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='5'>" + body + "</svg>");
    }

    // The process id keeps test processes that run side by side out of each other's files. Tests
    // in one process use the same path in turn, so the removal in `TearDown` matters.
    const Path folder = Path(testing::TempDir()) / ("bake-" + std::to_string(getpid()));
};

TEST(Sheet, KeepsEachPictureInItsFrameAndSurroundsItWithItsOwnEdge) {
    Sheet sheet;
    std::vector<Image> pictures;
    // The 40 pictures differ in size, and each has its own red value, so a pixel taken from a
    // neighbour on the sheet shows up as a mismatch.
    for (std::uint8_t i = 1; i <= 40; ++i) {
        // The ink touches the frame on the right and at the bottom only.
        const Image ink(3 * i, 50 - i, {i, 0, 0, 255});
        Image& picture = pictures.emplace_back(ink.width() + 7, ink.height() + 4);
        picture.paste(ink, ink.bounds(), 7, 4);
        sheet.addTrimmed(std::to_string(i), picture, 2);
    }
    pugi::xml_document description;
    const Image texture = sheet.pack(description.root());

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image& picture = pictures[i];
        const pugi::xml_node region = description.find_child_by_attribute("name", std::to_string(i + 1).c_str());
        const auto number = [&](const char* name) { return region.attribute(name).as_int(); };
        // The ink starts at (7, 4) but the region at (6, 3): trimming keeps one clear pixel beside
        // the ink. Picture 1 has ink of 3 by 49 in a frame of 10 by 53, which leaves a region of 4
        // by 50.
        ASSERT_EQ((Rect{number("left"), number("top"), number("width"), number("height")}),
                  (Rect{6, 3, picture.width() - 6, picture.height() - 3}));
        ASSERT_EQ((Rect{0, 0, number("frameWidth"), number("frameHeight")}), picture.bounds());
        // Looks two pixels past the region on all sides, the border asked for in `addTrimmed`. On
        // the right and at the bottom the picture ends there, so `min` holds the position at its
        // last pixel and the border must repeat the edge. On the left and at the top the picture's
        // own clear pixels are expected.
        for (int y = -2; y < number("height") + 2; ++y) {
            for (int x = -2; x < number("width") + 2; ++x) {
                ASSERT_EQ(texture.at(number("x") + x, number("y") + y),
                          picture.at(std::min(6 + x, picture.width() - 1), std::min(3 + y, picture.height() - 1)));
            }
        }
    }
}

TEST(Sheet, RefusesWhatDoesNotFitAndANameUsedTwice) {
    Sheet sheet;
    // A picture as wide as the largest side is accepted here and refused only by `pack`, whereas a
    // name used twice is refused at once, however small the second picture.
    sheet.addWhole("wide", Image(Sheet::MAX_SIDE, 1));
    EXPECT_THROW(sheet.addWhole("wide", Image(1, 1)), std::runtime_error);
    pugi::xml_document description;
    EXPECT_THROW(sheet.pack(description.root()), std::runtime_error);
}

TEST_F(Sources, ADrawingUsesTheNearestSharedPartAtItsDensity) {
    const Path far = writeSvg("_parts.svg", "<rect id='a' width='10' height='5' fill='red'/>");
    const Path near = writeSvg("near/_parts.svg", "<rect id='a' width='10' height='5' fill='white'/>");
    // Both files define the part `a`, so only the colour tells which was used: white is the near
    // one. Density 2 turns 10 by 5 into 20 by 10, which makes (19, 9) the last pixel.
    Drawing(writeSvg("near/below/a.svg", "<use href='_parts.svg#a'/>"), 2).rasterise(folder / "a.png", {near, far});

    const Image image = Image::readPng(folder / "a.png");
    ASSERT_EQ(image.bounds(), (Rect{0, 0, 20, 10}));
    EXPECT_EQ(image.at(19, 9), OPAQUE_WHITE);
}

TEST_F(Sources, AnIconIsDrawnSquareAtEachSizeWhateverItsOwnDensity) {
    const Path icon = write("icon.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8' data-density='4'>"
                                        "<rect width='4' height='8' fill='white'/></svg>");
    for (const int pixels : {16, 48, 64}) {
        Drawing(icon, 1).rasteriseSquare(folder / "icon.png", {}, pixels);
        const Image image = Image::readPng(folder / "icon.png");
        ASSERT_EQ(image.bounds(), (Rect{0, 0, pixels, pixels})) << pixels;
        // White fills the left half of the drawing, so the edge must fall in the middle at each
        // size: at 16 pixels, column 7 is white and column 8 is clear.
        EXPECT_EQ(image.at(pixels / 2 - 1, pixels - 1), OPAQUE_WHITE) << pixels;
        EXPECT_EQ(image.at(pixels / 2, 0).alpha, 0) << pixels;
    }
    // A drawing of 10 by 5 is not square and has to be refused.
    EXPECT_THAT([&] { Drawing(writeSvg("wide.svg", ""), 1).rasteriseSquare(folder / "wide.png", {}, 16); },
                ThrowsMessage<FileError>(HasSubstr("wide.svg")));
}

TEST_F(Sources, ABrokenDrawingFailsWithItsName) {
    const Path parts = writeSvg("_parts.svg", "<g id='a'/>");
    // The cases are an element left open, an id missing from the drawing itself, an id missing
    // from the shared file, a shared file that was not supplied, and a fill that refers to
    // nothing.
    for (const char* body : {"<g>", "<use href='#b'/>", "<use href='_parts.svg#b'/>", "<use href='_gone.svg#a'/>",
                             "<rect fill='url(#b)'/>"}) {
        const auto draw = [&] { Drawing(writeSvg("broken.svg", body), 1).rasterise(folder / "a.png", {parts}); };
        EXPECT_THAT(draw, ThrowsMessage<FileError>(HasSubstr("broken.svg"))) << body;
    }
}

TEST_F(Sources, AMovieSpellsOutEasedMotion) {
    const Movie movie(write("movie.xml", "<movie width='1' height='1' frames='5'><layer region='a'>"
                                         "<key frame='1' y='7'/><key frame='5' x='16' ease='in'/></layer></movie>"));
    const std::string file = movie.encode(Sheet());
    ASSERT_TRUE(file.starts_with("QMOVIE1\n"));
    // The picture follows the first zero byte. A PNG begins with one byte before the letters
    // "PNG", so the offset of 2 skips the zero and that byte.
    EXPECT_EQ(file.substr(file.find('\0') + 2, 3), "PNG");

    pugi::xml_document description;
    // `load_string` stops at the zero byte, so it reads the description without the picture behind
    // it.
    ASSERT_TRUE(description.load_string(&file[file.find('<')]));
    std::vector<double> positions;
    for (const pugi::xml_node key : description.child("movie").child("layer").children("key")) {
        positions.push_back(key.attribute("x").as_double());
        EXPECT_EQ(key.attribute("y").as_double(), 7);
    }
    // Easing in squares the progress: a quarter of the way gives 16 / 16 = 1, half gives 4, three
    // quarters give 9. The first key has no x and starts at 0, and the last has no y and keeps 7.
    EXPECT_THAT(positions, testing::ElementsAre(0, 1, 4, 9, 16));
}

TEST_F(Sources, ABrokenMovieKeyFailsWithItsPlace) {
    // Among the bad keys are a frame used twice, a frame beyond the five of the movie and an
    // unknown ease. The movie is built outside the checked call, so the error has to come from
    // `encode`.
    for (const std::string key : {"frame='1'", "frame='6'", "frame='2' scale='2'", "frame='2' ease='wobble'"}) {
        const Movie movie(write("movie.xml", "<movie width='1' height='1' frames='5'><layer region='ball'>"
                                             "<key frame='1'/><key " +
                                                 key + "/></layer></movie>"));
        EXPECT_THAT([&] { movie.encode(Sheet()); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr("movie.xml"), HasSubstr("ball"))))
            << key;
    }
}

} // namespace
} // namespace bake
