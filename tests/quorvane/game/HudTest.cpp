/*
 * Sets counters of the score directly and reads the texts that the running game then shows.
 * showGain() chooses which counter takes the shared place, while the combo's bonus appears next to
 * it. Each change is followed by half a second of play before the texts are read.
 */
#include "quorvane/game/GameFixture.h"

namespace quorvane {

namespace {

class HudTexts : public GameFixture {};

TEST_F(HudTexts, EachCounterTakesTheGainsPlaceAndWritesItsShareOfTheTarget) {
    start("Ranking");
    struct Case {
        HudCounter counter;
        const Scoreboard::Count Scoreboard::*value;
        double reached;
        std::string_view text;
    };
    // Shares are cut down to whole per cents.
    const Case cases[]{
        {HudCounter::Orbs, &Scoreboard::proLorbCount, 11, "11 / 12 Combos"},
        {HudCounter::Spheres, &Scoreboard::proSollumCount, 3, "37% Sollum"},
        {HudCounter::BossHp, &Scoreboard::proGrumoHpCount, 12, "Boss HP: 92%"},
        {HudCounter::Charge, &Scoreboard::proChargeCount, 1.2, "100% Charge"},
        {HudCounter::Gain, &Scoreboard::proGain, 7, "$ 7"},
    };
    for (const Case& test : cases) {
        (score().*test.value)->setValue(test.reached);
        script().showGain(test.counter);
        game.wait(0.5);
        EXPECT_TRUE(game.shows(test.text)) << test.text;
        for (const Case& other : cases) {
            // Comparing addresses makes this true for the case under test alone. Values set by
            // earlier passes are still there, and their texts must have gone.
            EXPECT_EQ(game.shows(other.text), &other == &test) << other.text << " beside " << test.text;
        }
    }

    // The combo stands beside them, once it is worth something.
    score().proComboCount->setValue(3);
    // The bonus is one less than the combo, so 3 shows as + 2, and a combo of 1 shows no bonus.
    game.wait(0.5);
    EXPECT_TRUE(game.shows("BONUS\n+ 2"));
    EXPECT_TRUE(game.shows("$ 7"));
    score().proComboCount->setValue(1);
    game.wait(0.5);
    EXPECT_THAT(game.texts(), testing::Not(testing::Contains(testing::HasSubstr("BONUS"))));
}

} // namespace

} // namespace quorvane
