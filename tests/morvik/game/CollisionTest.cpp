/*
 * Checks the quad tree plane from the outside, by placing boxes, updating the plane and reading
 * which boxes were told of a contact. The largest test compares the tree with a plain test of all
 * pairs over many random frames. The others pin down the block a box is filed under, when the tree
 * splits and collapses, how far each side is pushed, how long a collider stays on, and that
 * reactions may destroy boxes or the plane itself.
 */
#include "morvik/game/EngineTest.h"
#include "morvik/game/objects/BaseGameObject.h"
#include "morvik/game/objects/dimension/BaseCoordination.h"
#include "morvik/game/objects/dimension/shapes/colliders/ColliderCollection2D.h"
#include "morvik/game/planes/collision/QuadTreePlane.h"
#include "morvik/game/planes/collision/check/RectCollideCheck.h"
#include "morvik/game/planes/collision/interactions/BaseInteraction.h"
#include "morvik/game/planes/collision/rect/ICollisionRect.h"
#include "morvik/game/planes/collision/tree/QuadTreeNode.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <array>
#include <map>

namespace morvik {

namespace {

// A game object with one rectangular collider that records who touched it and how far it was
// pushed. The recorded sources are bare pointers, good for comparing but not for use after a box
// is gone.
class Box : public BaseGameObject {
public:
    Box(ITimer& timer, IBasePlane& plane, const platform::Rectangle& area, std::uint32_t team)
        : BaseGameObject(timer, platform::create<BaseCoordination>(area.x, area.y)),
          collider(platform::create<RectCollider>(team, area.width, area.height)) {
        addColliderCollection(platform::create<ColliderCollection2D>(coordination()), &plane)->addChild(collider);
    }

    void reactToInteraction(IGameObject& source, ICollider& /*collider*/, IInteraction& /*interaction*/,
                            ICollisionRect& result) override {
        met.push_back(&source);
        push = {result.unmoveX(), result.unmoveY()};
        if (onContact) {
            // Comes last because the callback may destroy and release this very box, so no member
            // may be touched after it.
            onContact();
        }
    }

    std::shared_ptr<RectCollider> collider;
    std::vector<IGameObject*> met;
    platform::Point push;
    std::function<void()> onContact;
};

class CollisionTest : public EngineTest {
protected:
    /// A box that both acts and accepts, and is told once of each contact.
    std::shared_ptr<Box> box(const platform::Rectangle& area, std::uint32_t team = 0) {
        auto made = platform::create<Box>(timer, plane, area, team);
        // In a pair, the outward action of one box meets the inward action of the other, and SELF
        // tells the owner of the inward one. The outward action names nobody to tell, or each
        // contact would be noted twice.
        made->collider->addInwardAction(platform::create<BaseInteraction>(1, BaseInteraction::SELF))
            .addOutwardAction(platform::create<BaseInteraction>(1));
        made->init();
        return made;
    }

    std::shared_ptr<QuadTreeNode> root = platform::create<QuadTreeNode>(std::make_shared<RectCollideCheck>());
    // Declared after the root because it is built from it.
    QuadTreePlane plane{root, 128, 128};
};

TEST_F(CollisionTest, TheTreeFindsExactlyWhatTestingAllPairsFinds) {
    // Whole numbers, so that plain intersection is the truth. Crowds form in three quarters of the world and
    // across its edges, which makes the tree split and collapse all the time.
    const auto below = [](int limit) { return static_cast<int>(platform::randomNumber() * limit); };
    const auto somewhere = [&] { return std::array{-40, 60, 1560, 1700, 3100}[below(5)] + below(160); };
    std::vector<std::shared_ptr<Box>> boxes;
    for (int i = 0; i < 120; ++i) {
        // Every tenth box may be up to 400 wide, too big for the small blocks, so the upper levels
        // of the tree are used too.
        const int size = i % 10 == 0 ? 400 : 45;
        boxes.push_back(box({1.0 * somewhere(), 1.0 * somewhere(), 1.0 + below(size), 1.0 + below(size)}, below(5)));
    }

    std::size_t contacts = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // Stretches of 15 frames alternate between mostly active and mostly inactive boxes, which
        // fills the tree and empties it again.
        const int activeShare = frame / 15 % 2 == 0 ? 90 : 8;
        for (const auto& each : boxes) {
            each->met.clear();
            if (below(4) == 0) {
                each->setActivated(below(100) < activeShare);
                each->collider->setCurrentLifeCycle(below(8) == 0 ? 0 : ICollider::ALWAYS_ON);
                each->coordination()->moveTo(somewhere(), somewhere());
            }
            each->coordination()->moveBy(below(3) * 8 - 8, below(3) * 8 - 8);
            each->update();
        }
        // Runs after all boxes have moved, so that both sides of a pair are seen at their new
        // places.
        plane.update();

        for (const auto& one : boxes) {
            std::vector<IGameObject*> expected;
            for (const auto& other : boxes) {
                const std::uint32_t team = one->collider->teamCode();
                const std::uint32_t otherTeam = other->collider->teamCode();
                // Teams work as bits, and two that share one do not meet: 1 and 2 touch, 1 and 3
                // do not, and 0 shares a bit with none. Neither activity nor life cycle is asked
                // here, so the reckoning relies on boundsIn for colliders that are off.
                if (one != other && team != ICollider::ALL_TEAMS && otherTeam != ICollider::ALL_TEAMS &&
                    (team & otherTeam) == 0 &&
                    one->collider->boundsIn(&plane).intersects(other->collider->boundsIn(&plane))) {
                    expected.push_back(other.get());
                }
            }
            // The order of contacts is not part of the promise, so both lists are sorted before
            // they are compared.
            std::sort(expected.begin(), expected.end());
            std::sort(one->met.begin(), one->met.end());
            ASSERT_EQ(one->met, expected) << "in frame " << frame;
            contacts += expected.size();
        }
    }
    // Guards against a run in which hardly anything touched and the comparison proved nothing.
    EXPECT_GT(contacts, 2000U);
}

TEST_F(CollisionTest, ABoxGetsTheSmallestBlockThatHoldsItAndTheRootOutsideTheWorld) {
    struct Case {
        double x, width;
        int level;
    };
    // Blocks are 50 wide on level 5, 100 on level 4 and 200 on level 3. 10 to 90 crosses 50 and
    // goes to level 4; 90 to 110 crosses 100 and goes to level 3. An edge that just touches the
    // end still fits, as with 3100 to 3200, but 3200.02 lies outside the world and belongs to the
    // root. 1590 to 1610 crosses the middle.
    for (const auto& [x, width, level] :
         {Case{0, 50, 5}, Case{10, 80, 4}, Case{90, 20, 3}, Case{1590, 20, 0}, Case{3100, 100, 4},
          Case{3100, 100.02, 0}, Case{-0.5, 10, 0}, Case{3200, 0.005, 0}}) {
        const auto placed = box({x, 0, width, 10});
        plane.update();
        EXPECT_EQ(placed->collider->level(), level) << x << " + " << width;
    }
    // A position far outside is held to the last row. 64 * 64 blocks end at index 4095.
    EXPECT_EQ(LeastSegmentHashT(3200, 3200, 5).getSegmentFromPosition(3199, 1e9), 4095);
}

TEST_F(CollisionTest, SixOnATileSplitTheTreeAndFourCollapseIt) {
    std::vector<std::shared_ptr<Box>> boxes;
    std::vector<std::size_t> heldByRoot;
    const auto look = [&] {
        plane.update();
        heldByRoot.push_back(root->items().size());
    };
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(box({60, 10, 5, 5}));
        look();
    }
    // x = 60 lies in the second block of 50, which has index 1 on the deepest level.
    EXPECT_EQ(boxes[0]->collider->node(), root->tree()[QuadTreeNode::CalculateIndex(5, 1)]);
    for (int i = 0; i < 2; ++i) {
        boxes[i]->setActivated(false);
        look();
    }
    // The sixth box empties the root into the tree. Five boxes then stay split, and only four
    // bring them back, so a count that swings around five does not rebuild the tree each time.
    EXPECT_THAT(heldByRoot, testing::ElementsAre(1, 2, 3, 4, 5, 0, 0, 4));
}

TEST_F(CollisionTest, EachSideIsPushedAwayFromTheOtherByThousandths) {
    // Made without the helper, so that it carries only the actions of kind 2: one that tells
    // itself and one that tells its opponent.
    const auto actor = platform::create<Box>(timer, plane, platform::Rectangle{0, 0, 10, 10}, 1);
    actor->collider->addOutwardAction(platform::create<BaseInteraction>(2, BaseInteraction::SELF))
        .addOutwardAction(platform::create<BaseInteraction>(2, BaseInteraction::OPPONENT));
    actor->init();
    // The overlap of 0.0015 is cut to 0.001. The grazed box overlaps by 0.0009, which comes to
    // nothing, so there is no contact.
    const auto victim = box({9.9985, 5, 10, 10}, 2);
    victim->collider->addInwardAction(platform::create<BaseInteraction>(2));
    const auto grazed = box({9.9991, 0, 10, 4}, 2);
    grazed->collider->addInwardAction(platform::create<BaseInteraction>(2));

    plane.update();
    EXPECT_EQ(actor->push, (platform::Point{-0.001, -5}));
    EXPECT_EQ(victim->push, (platform::Point{0.001, 5}));
    EXPECT_THAT(victim->met, testing::ElementsAre(actor.get()));
    EXPECT_TRUE(grazed->met.empty());
}

TEST_F(CollisionTest, ALifeCycleKeepsAColliderOnForThatManyFrames) {
    const auto wall = box({0, 0, 10, 10});
    const auto punch = box({5, 5, 10, 10});
    punch->collider->setLifeCycle(3);
    tick(plane, 2);
    punch->collider->switchOn();
    tick(plane, 2);
    punch->collider->switchOn();
    tick(plane, 5);
    // Setting the life cycle does not switch the collider on, so the first two frames bring
    // nothing. The second switchOn comes while one frame is left and does not start the count
    // again, or there would be 5.
    EXPECT_EQ(wall->met.size(), 3U);
}

TEST_F(CollisionTest, ReactionsMayDropAndDestroyAnything) {
    std::vector<std::shared_ptr<Box>> boxes;
    for (int i = 0; i < 12; ++i) {
        boxes.push_back(box({60.0 - i * 3, 10, 30, 30}));
        boxes.back()->collider->setCurrentLifeCycle(100);
    }
    boxes.pop_back(); // dropped while its collider is still active on the plane
    int reactions = 0;
    for (const auto& each : boxes) {
        each->onContact = [&] {
            // The first seven reactions each destroy the last box, possibly one that is part of
            // the contact being handled. Of 11 boxes 4 remain.
            if (++reactions <= 7) {
                boxes.back()->destroy();
                boxes.pop_back();
            }
        };
    }
    plane.update();
    ASSERT_EQ(boxes.size(), 4U);

    // Starting at 100 keeps the callback from destroying any more. The four boxes left all
    // overlap, and each hears of the other three, which makes 12.
    reactions = 100;
    plane.update();
    EXPECT_EQ(reactions, 100 + 4 * 3);

    // Destroying the plane in the middle of its own update must leave an empty tree.
    boxes[0]->onContact = [&] { plane.destroy(); };
    plane.update();
    EXPECT_EQ(root->numNodeItems(), 0);
}

} // namespace

} // namespace morvik
