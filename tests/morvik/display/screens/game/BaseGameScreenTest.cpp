/*
 * Runs game screens against a camera that writes calls into a string, so that the order of planes
 * and the kind of focus can be compared as text. Planes are added, disposed, moved to another
 * screen and destroyed between the passes. The last test ties a screen's show and hide animations
 * to the theme's background.
 */
#include "morvik/display/screens/game/BaseGameScreen.h"
#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "morvik/game/objects/dimension/cameras/ICamera.h"
#include "morvik/game/planes/BasePlane.h"
#include "support/ThemeTest.h"

#include <string>
#include <vector>

namespace morvik {

namespace {

class NotingCamera : public BaseCoordination, public ICamera {
public:
    ICoordination* target() const override { return nullptr; }
    double screenX() const override { return 0; }
    double screenY() const override { return 0; }
    void focusOn(ICoordination* /*target*/) override {}
    void delayMovement(double /*x*/, double /*y*/) override {}
    void setScreenCenter(double /*x*/, double /*y*/) override {}
    void setScreenCenterWithRatio(double /*ratioX*/, double /*ratioY*/) override {}
    void pan(double /*amount*/) override {}

    void applyFocusOnPlane(IBasePlane& plane, bool isGradual) override {
        // A gradual focus leaves "C " and an immediate one "C! ".
        notes += plane.container().name() + (isGradual ? " " : "! ");
    }
    void applyTargetPosition() override { notes += "target "; }
    bool update() override {
        notes += "update ";
        return true;
    }

    std::string notes;
};

using BaseGameScreenTest = ThemeTest;

TEST_F(BaseGameScreenTest, PassesGoFromTheLastPlaneToTheFirstAndDropDisposedOnes) {
    const auto camera = platform::create<NotingCamera>();
    BaseGameScreen screen("Game", camera);
    std::vector<std::shared_ptr<BasePlane>> planes;
    for (const char* name : {"A", "B", "C", "D"}) {
        planes.push_back(screen.addPlane(platform::create<BasePlane>()));
        planes.back()->setName(name);
    }
    screen.init();

    planes[1]->dispose();
    screen.update();
    screen.updateScreen();
    // The order C, D, A fits a list where the last plane fills the gap of B, giving A, D, C, read
    // from its end. The display children keep their order, so D is at index 2. Emptying the notes
    // here leaves just the later calls for the next check.
    EXPECT_EQ(std::exchange(camera->notes, ""), "update C D A target ");
    EXPECT_EQ(screen.childAt(2), planes[3]);

    BaseGameScreen other("Other");
    other.addPlane(planes[2]);
    screen.setActivated(false);
    screen.updateScreen();
    screen.focusCameraImmediately();
    EXPECT_EQ(camera->notes, "target update D! A! ");

    screen.destroy();
    // B was dropped after its disposal and C went over to the other screen, so neither is
    // destroyed along with A.
    EXPECT_TRUE(planes[0]->isDestroy() && !planes[1]->isDestroy() && !planes[2]->isDestroy());
}

TEST_F(BaseGameScreenTest, TheMenuBackgroundIsHiddenWhileItIsShown) {
    // The background is made while a theme initialises, so the function must be set before the
    // second theme is.
    DefaultTheme::createBackgroundFunc = DefaultTheme::buildPopUpOverlayFunc();
    platform::create<DefaultTheme>(theme().uiTextureAtlas())->initialize();
    BaseGameScreen screen("Game");

    screen.startShowAnimation();
    EXPECT_FALSE(theme().currentBackground()->isVisible());
    screen.startHideAnimation();
    EXPECT_TRUE(theme().currentBackground()->isVisible());
}

} // namespace

} // namespace morvik
