/*
 * Feeds scripted game lists and logos to the promotion manager and checks which games it offers. A
 * list is fetched first, its entries are decoded and filtered, and a game joins the offer once its
 * logo has arrived. Buttons, a random pick and direct calls then lead to one box, whose link is
 * read from the fake browser. Failures are timed with the stepped clock to tell when something is
 * asked for again.
 */
#include "morvik/data/renderers/DescriptiveListItemData.h"
#include "morvik/display/components/lists/DrillDownList.h"
#include "morvik/display/components/lists/PageIndicator.h"
#include "morvik/display/managers/promote/PromoteManager.h"
#include "platform/core/Json.h"
#include "support/Pictures.h"
#include "support/ThemeTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace morvik {
namespace {

using platform::ScriptedWeb;
using testing::ElementsAre;
using testing::IsEmpty;

// The id doubles as the name, so results can be compared by id. The link is already encoded, as
// the manager decodes each field.
platform::Value::Map gameEntry(const std::string& id, const std::string& logo = "wide") {
    return {{"id", id},         {"name", id},           {"link", "https%3A%2F%2Fgames.example%2F" + id},
            {"genre", "Sport"}, {"description", "Fun"}, {"logo", logo}};
}

class PromoteManagerTest : public ThemeTest {
protected:
    PromoteManagerTest() {
        const platform::Bytes logo = platform::encodePng(platform::solidBitmap(60, 30));
        testHost.peer.on("uc?id=wide", ScriptedWeb::ok(std::string(platform::asText(logo))));
        // This reply succeeds but is no picture, which is a different case from a logo that cannot
        // be reached.
        testHost.peer.on("uc?id=broken", ScriptedWeb::ok("<html>"));
    }

    void offer(const platform::Value::List& games) {
        // A later offer replaces the reply for the list, so a test can change what the next
        // request gets.
        testHost.peer.on("exec", ScriptedWeb::ok(platform::toJson(games)));
    }

    PromoteManager& start(bool isDebug = false) {
        const auto list = platform::create<DrillDownList>();
        list->setSize(300, 300);
        const auto pages = platform::create<PageIndicator>();
        list->setLayout(pages->createLayout());
        // The pages are bound to the list before the manager receives it and starts to fill it.
        pages->bindTo(*list);
        platform::create<PromoteManager>("https://promo.example/exec", "https://files.example/", "mine", list, 3, 30,
                                         isDebug);
        // Half a second is enough for the scripted list and its logos to arrive.
        step(0.5);
        return PromoteManager::CurrentManager();
    }

    static std::vector<std::string> names() {
        std::vector<std::string> labels;
        for (const platform::Value& item : PromoteManager::CurrentManager().listArr()) {
            labels.push_back(item.object<DescriptiveListItemData>()->label());
        }
        return labels;
    }

    /// Presses "Visit" and "Back" in the box that is opening.
    std::string visitedLink() {
        // The box needs this second to finish opening before its buttons are pressed. The second
        // step lets it close, so the next call finds it free.
        step(1);
        tapButton("Visit");
        tapButton("Back");
        step(1);
        return testHost.browser().opened.at(testHost.browser().opened.size() - 1);
    }
};

TEST(PromotedGameTest, DecodesEachFieldInOnePass) {
    // One pass turns a plus into a space and %2B into a plus, and leaves %41 from %2541 undecoded.
    // Each escape becomes one character, so %C3%A9 gives two, and broken escapes stay as they are.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a+b%2Bc", "a b+c"}, {"%41", "A"}, {"%C3%A9", "Ã©"}, {"%2541", "%41"}, {"5%zz%4", "5%zz%4"}, {"é%%41", "é%A"}};
    for (const auto& [field, expected] : cases) {
        EXPECT_EQ(PromotedGame::fromEntry(gameEntry(field)).value().name, expected);
    }
}

TEST(PromotedGameTest, AMessageHasNoGenreLine) {
    EXPECT_EQ(PromotedGame::fromEntry(gameEntry("a")).value().summary(), "Genre: Sport\n\nFun");
    EXPECT_EQ(PromotedGame::fromEntry(gameEntry("MESSAGE")).value().summary(), "Fun");
}

TEST_F(PromoteManagerTest, SkipsItselfIncompleteEntriesAndBrokenLogos) {
    platform::Value::Map incomplete = gameEntry("incomplete");
    incomplete.erase("genre");
    // "m%69ne" decodes to "mine", the game's own id, so the comparison has to follow the decoding.
    // The number 7 is no entry at all and is skipped too.
    offer({gameEntry("m%69ne"), incomplete, 7, gameEntry("a"), gameEntry("x", "broken"), gameEntry("b")});

    const PromoteManager::Buttons& buttons = start().buttons();

    EXPECT_THAT(names(), ElementsAre("a", "b")); // they share a logo
    // Two games fill two buttons and the third is hidden.
    EXPECT_TRUE(buttons[0]->isVisible() && buttons[1]->isVisible() && !buttons[2]->isVisible());
    staged(buttons[0]);
    // A logo of 60 by 30 is scaled to fit a size of 30 and keeps its proportions, so its height is
    // 15.
    EXPECT_EQ(buttons[0]->defaultIcon()->width(), 30);
    EXPECT_EQ(buttons[0]->defaultIcon()->height(), 15);

    // The wait is longer than the five minutes after which an unreachable logo is tried again.
    step(301, 5); // a broken logo is not asked for again
    EXPECT_EQ(std::ranges::count_if(testHost.peer.requests,
                                    [](const platform::WebRequest& sent) { return sent.url.ends_with("id=broken"); }),
              1);
}

TEST_F(PromoteManagerTest, OpensItsOneBoxAtTheGameAskedFor) {
    offer({gameEntry("a"), gameEntry("b"), gameEntry("c"), gameEntry("d"), gameEntry("e")});
    PromoteManager& promotion = start();

    tap(*staged(promotion.buttons()[1]));
    EXPECT_EQ(visitedLink(), "https://games.example/b");

    // A draw of 0.99 over five games is 4.95, which is cut to index 4, the last game.
    testHost.random().queued = {0.99};
    promotion.openRandomPageHandler();
    EXPECT_EQ(visitedLink(), "https://games.example/e");

    // Without an index the box opens at the page it was left on.
    promotion.show();
    EXPECT_EQ(visitedLink(), "https://games.example/e");
    promotion.show(0);
    EXPECT_EQ(visitedLink(), "https://games.example/a");
}

TEST_F(PromoteManagerTest, WithoutGamesItAlertsAndAsksAgainUntilAListHasCome) {
    testHost.peer.on("exec", ScriptedWeb::unreachable());
    PromoteManager& promotion = start();
    // The first request has failed already. The next one brings a list that holds the game itself
    // and so offers nothing.
    offer({gameEntry("mine")});

    promotion.openRandomPageHandler();
    step(1);
    EXPECT_THAT(alerts(), ElementsAre("INTERNET CONNECTION: Please ensure internet connection is on."));
    promotion.show();

    // The second call alerts again but sends no request, because a list has come by then, even
    // though no game is left in it.
    EXPECT_EQ(alerts().size(), 2U);
    EXPECT_EQ(testHost.peer.requests.size(), 2U);
}

TEST_F(PromoteManagerTest, RetriesAFailedLogoAfterFiveMinutes) {
    offer({gameEntry("late", "wide-late"), gameEntry("a")});
    bool isUp = false;
    testHost.peer.on("wide-late", [&isUp](const platform::WebRequest&) {
        const platform::Bytes logo = platform::encodePng(platform::solidBitmap(1, 1));
        // The exchange returns the old value, so the first request fails and later ones succeed.
        return std::exchange(isUp, true) ? ScriptedWeb::ok(std::string(platform::asText(logo)))
                                         : ScriptedWeb::unreachable();
    });
    start();

    // With the half second from the start this is 298.5 seconds, just short of five minutes. The
    // next four seconds pass that mark.
    step(298, 2);
    EXPECT_THAT(names(), ElementsAre("a"));
    step(4, 1);
    // "late" was listed first but joins at the end, since games are added when their logos arrive.
    EXPECT_THAT(names(), ElementsAre("a", "late"));
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(PromoteManagerTest, WhenDebuggingAFailureFillsTheButtonsWithTestGames) {
    testHost.peer.on("exec", ScriptedWeb::unreachable());

    start(true);

    // In debug mode the failed list is replaced by made-up games, one for each of the three
    // buttons.
    EXPECT_THAT(names(), ElementsAre("TESTING 0", "TESTING 1", "TESTING 2"));
}

} // namespace
} // namespace morvik
