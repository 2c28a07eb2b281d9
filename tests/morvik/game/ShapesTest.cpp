/*
 * Checks how sprite layers are parsed and drawn, how a collection follows a coordination, and how
 * planes own and clip what they show. The parser is the common base of the first two tests: it
 * turns anchors and colliders into offsets from one named anchor, and a layer frame uses those
 * offsets for its bounds. The plane tests rely on order, since showing, moving and destroying a
 * collection change both the plane's own list and its display children.
 */
#include "morvik/game/EngineTest.h"
#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "morvik/game/objects/dimension/shapes/FrameCollection2D.h"
#include "morvik/game/objects/dimension/shapes/frames/MultiLayerFrame.h"
#include "morvik/game/planes/BasePlane.h"

namespace morvik {

namespace {

using ShapesTest = EngineTest;

// The name "top" occurs twice, the second time in another anchors block under a different tag, and
// the second collider has no name or size, so lookups have near misses to pass over.
constexpr std::string_view BALL_LAYERS = R"(<layers width="110" height="120">
  <x:colliders><collider name="ball" x="18" y="8" width="76" height="70"/><collider x="54" y="87"/></x:colliders>
  <anchors><anchor name="center" x="54" y="87"/><anchor name="top" x="50" y="7"/></anchors>
  <anchors><other name="top" x="0" y="0"/></anchors>
</layers>)";

TEST_F(ShapesTest, ALayerFileIsServedRelativeToItsCentre) {
    const FrameParser parser(BALL_LAYERS, "center");
    // The centre anchor is at (54, 87), so the collider's corner (18, 8) becomes (18 - 54, 8 - 87)
    // = (-36, -79), and its size is kept.
    EXPECT_EQ(parser.getRect("ball"), (platform::Rectangle{-36, -79, 76, 70}));
    EXPECT_EQ(parser.getRect(""), platform::Rectangle{});
    // The expected x is 54 - 50 = 4, centre minus anchor, while y is 7 - 87 = -80, anchor minus
    // centre.
    EXPECT_EQ(parser.getPosition("top", true), (platform::Point{4, -80}));
    EXPECT_EQ(parser.getPosition("center"), (platform::Point{54, 87}));

    EXPECT_THAT([&] { parser.getPosition("ball"); }, failsWith(""));
    EXPECT_THAT([] { FrameParser(BALL_LAYERS, "middle"); }, failsWith("Not found anchor in setting: middle"));
    EXPECT_THAT([] { FrameParser("<layers><shapes/></layers>", ""); }, failsWith(""));
    EXPECT_THROW(FrameParser("<layers", ""), platform::Error);
}

TEST_F(ShapesTest, ALayerRemembersItsVisibilityAcrossAnEmptyTexture) {
    const auto parser = std::make_shared<FrameParser>(BALL_LAYERS, "center");
    const auto picture = platform::Texture::empty(110, 120);
    MultiLayerFrame drawing(parser);
    const auto layer = drawing.addLayer("body", platform::create<SingleLayerFrame>(parser, 4));
    // The left edge is the layer's own x of 4 less the centre's 54, which gives -50.
    EXPECT_EQ(layer->bounds(), (platform::Rectangle{-50, -87, 110, 120}));
    EXPECT_THAT([&] { drawing.addLayer("body", layer->clone()); }, failsWith("Layer already exist."));

    // A layer without a texture reports itself as hidden, but the value last set must return with
    // the next texture, whether it was true or false.
    for (const bool isVisible : {true, false}) {
        layer->setVisible(isVisible);
        layer->setTexture(picture, 1);
        layer->setTexture(nullptr);
        EXPECT_FALSE(layer->isVisible());
        layer->setTexture(picture);
        EXPECT_EQ(layer->isVisible(), isVisible);
    }
    EXPECT_EQ(layer->alpha(), 0.999);

    // The shift gives 4 + 10 = 14. The clone keeps it after the original is reset to 4, so the two
    // share no layer state.
    layer->setRelativeCoordination(10);
    const auto copy = drawing.clone();
    drawing.reset();
    EXPECT_EQ(layer->x(), 4);
    EXPECT_EQ(copy->childByName("body")->x(), 14);
}

TEST_F(ShapesTest, ACollectionTakesItsTransformFromItsCoordinationAlone) {
    BaseCoordination place(10, 20, 30, 4);
    place.setMirrorX(true);
    place.setScaleX(2);
    FrameCollection2D collection(&place);
    collection.setUpdateOnceOnly(true);
    // While snapped, a direct write is logged and dropped, so x stays 0 until update() copies the
    // coordination.
    collection.setX(5);
    EXPECT_TRUE(hasLogged("Shape collection is snapped to a coordination."));
    EXPECT_EQ(collection.x(), 0);

    EXPECT_TRUE(collection.update());
    EXPECT_TRUE(collection.x() == 10 && collection.y() == 20 && collection.scaleX() == -2);
    // A second update still reports work and the third does not; a changed pivot makes the next
    // one report work again.
    EXPECT_TRUE(collection.update());
    EXPECT_FALSE(collection.update());
    collection.setPivotY(5);
    EXPECT_TRUE(collection.update());

    collection.setSnapTo(nullptr);
    collection.setScaleX(3);
    // The mirroring taken from the coordination outlives the snap, so a scale of 3 reads back as
    // -3.
    EXPECT_EQ(collection.scaleX(), -3);
}

TEST_F(ShapesTest, APlaneOwnsTheCollectionsThatItShows) {
    BasePlane lower;
    BasePlane upper;
    std::vector<platform::Ref<FrameCollection2D>> shown;
    for (int i = 0; i < 3; ++i) {
        const auto collection = platform::create<FrameCollection2D>();
        lower.addVisualize(*collection);
        shown.emplace_back(collection);
    }
    upper.addVisualize(*shown[0]);
    // Showing a collection again moves it to the end of collections() but leaves its place among
    // the display children, hence the different first elements below.
    lower.addVisualize(*shown[1]);

    EXPECT_EQ(lower.removeVisualize(*shown[0]).get(), shown[0].get());
    EXPECT_EQ(shown[0]->displayAt(), &upper);
    EXPECT_EQ(lower.collections().front().get(), shown[2].get());
    EXPECT_EQ(lower.childAt(0).get(), shown[1].get());

    shown[0]->destroy();
    // A Ref turns empty once its object is destroyed, even while the vector still holds the Ref.
    EXPECT_TRUE(!shown[0] && upper.numChildren() == 0);
    upper.dispose();
    EXPECT_THAT([&] { upper.addVisualize(*shown[1]); }, failsWith("Never show an object in a disposed plane."));
    EXPECT_TRUE(lower.destroy());
    EXPECT_FALSE(shown[1] || shown[2] || lower.destroy());
}

TEST_F(ShapesTest, APlaneClipsToItsParentInItsOwnUnits) {
    BasePlane plane(0.5);
    plane.setX(30);
    struct Case {
        double offsetX;
        double offWidth;
        platform::Rectangle expected;
    };
    // NOT_A_NUMBER stands for no offset. At scale 0.5 the size 390 x 650 becomes 780 x 1300 and
    // the left edge -30 / 0.5 = -60. Offsets are added after that division: -60 + 10 = -50 and 780
    // - 80 = 700.
    for (const Case& each : std::vector<Case>{
             {platform::NOT_A_NUMBER, platform::NOT_A_NUMBER, {-60, 0, 780, 1300}},
             {10, -80, {-50, 0, 700, 1300}},
         }) {
        plane.clip(390, 650, each.offsetX, platform::NOT_A_NUMBER, each.offWidth);
        EXPECT_EQ(plane.clipRect(), each.expected);
    }

    plane.setScale(1); // the stored scale alone: the plane is still drawn at half size
    plane.clip(390, 650);
    EXPECT_EQ(plane.clipRect(), (platform::Rectangle{-30, 0, 390, 650}));
    EXPECT_EQ(plane.scaleX(), 0.5);
}

} // namespace

} // namespace morvik
