/*
 * Builds small movie files in memory and checks the poses that gotoAndStop() gives a layer, and
 * that damaged files are refused.
 */
#include "platform/core/Text.h"
#include "platform/stage/Movie.h"
#include "support/MovieFile.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using MovieTest = RuntimeTest;

TEST_F(MovieTest, LayersMoveLinearlyBetweenKeysAndRestOutsideThem) {
    const Bytes file = movieFile(12, R"(<layer region="dot" pivotX="4"><key frame="3" x="10" y="7" alpha="0"/>
        <key frame="7" x="30" alpha="1" rotation="6"/><key frame="9" scaleX="-1"/></layer>)");
    const auto movie = Movie::fromFile(file);
    const DisplayObject& layer = *movie->childAt(0);
    EXPECT_EQ(layer.pivotX(), 4);

    struct Pose {
        int frame;
        double x, scaleX, alpha;
    };
    // Frame 4 is a quarter of the way from key 3 to key 7: x = 10 + 20 / 4 = 15. Before the first
    // key and after the last the nearest key holds, and a value that a key leaves out stays as it
    // was, like x at frame 9.
    for (const Pose pose : {Pose{1, 10, 1, 0}, {4, 15, 1, 0.25}, {7, 30, 1, 1}, {8, 30, 0, 1}, {99, 30, -1, 1}}) {
        SCOPED_TRACE(pose.frame);
        movie->gotoAndStop(pose.frame);
        EXPECT_EQ(layer.x(), pose.x);
        EXPECT_EQ(layer.y(), 7);
        EXPECT_EQ(layer.scaleX(), pose.scaleX);
        EXPECT_EQ(layer.alpha(), pose.alpha);
    }
    movie->gotoAndStop(5);
    EXPECT_EQ(layer.rotation(), 3) << "a turn goes the long way when the keys say so";
}

TEST_F(MovieTest, DamagedFilesAreErrors) {
    const std::string sound(asText(movieFile(3)));
    // Each replacement must find its text in the sound file; otherwise the copy would stay sound
    // and nothing would be thrown.
    for (const std::string& damaged :
         {std::string(), sound.substr(0, 40), sound.substr(0, sound.find('\0') + 1),
          replaceAll(sound, "QMOVIE1", "QMOVIE2"), replaceAll(sound, "frames=\"3\"", "frames=\"0\""),
          replaceAll(sound, "region=\"dot\"", "region=\"x\"")}) {
        EXPECT_THROW(Movie::fromFile(asBytes(damaged)), Error);
    }
}

} // namespace
} // namespace platform
