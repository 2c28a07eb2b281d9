#include "desktop/GameClaim.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "support/LinkStarts.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include <fstream>
#include <optional>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

class GameClaimTest : public testing::Test {
protected:
    GameClaimTest() { fs::create_directory(runtimes); }
    ~GameClaimTest() override { platform::setLogSink(std::move(_sink)); }

    /// The link folder of a start that sees its own runtime folder, or none where `runtime` is empty, as where links
    /// are off.
    LinkFolder links(const std::string& runtime) const {
        if (runtime.empty()) {
            return LinkFolder{.path = "/nowhere", .failure = "There is no private folder."};
        }
        return LinkFolder::open(runtimes / runtime);
    }

    bool start(const std::string& runtime, const fs::path& data, const std::string& link) const {
        return GameClaim(links(runtime), data).start(link);
    }

    platform::TemporaryFolder temporary;
    const fs::path runtimes = temporary.path() / "runtimes";
    const fs::path dataFolder = temporary.path() / "data";
    std::vector<std::string> log;

private:
    platform::LogSink _sink = platform::setLogSink([this](std::string_view line) { log.emplace_back(line); });
};

TEST_F(GameClaimTest, ALaterStartOnTheSameDataFolderSaysThatTheGameRunsWhereLinksCannotReachIt) {
    struct Case {
        const char* name;
        std::string firstRuntime;
        std::string laterRuntime;
    };
    for (const Case& row : {Case{"links off", "", ""}, Case{"two runtime folders", "one", "other"},
                            Case{"links off for the later start", "one", ""}}) {
        SCOPED_TRACE(row.name);
        log.clear();
        GameClaim game(links(row.firstRuntime), dataFolder);
        ASSERT_TRUE(game.start(""));

        const Clock::time_point begin = Clock::now();
        EXPECT_FALSE(start(row.laterRuntime, dataFolder, ""));
        EXPECT_GE(Clock::now() - begin, AppLinkSocket::HANDOVER_WAIT) << "for a game that may be ending";
        EXPECT_THAT(log.back(), HasSubstr("The game already runs on " + dataFolder.string()));
        try {
            start(row.laterRuntime, dataFolder, "app://lost");
            ADD_FAILURE() << "a link that was not handed over is an error";
        } catch (const platform::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("the link was not handed over"));
        }
        // Another data folder is another game.
        EXPECT_TRUE(start(row.laterRuntime, temporary.path() / row.name, ""));
    }
}

TEST_F(GameClaimTest, AStartDuringTheEndOfTheLastGamePlaysOnceItsRecordsAreClosed) {
    for (const std::string& runtime : {std::string(), std::string("one")}) {
        SCOPED_TRACE(runtime.empty() ? "links off" : "links on");
        std::optional<GameClaim> ending(std::in_place, links(runtime), dataFolder);
        ASSERT_TRUE(ending->start(""));
        ending->links().giveUp(); // as the frame loop does as it ends, before the records are closed
        const std::jthread closing([&] {
            std::this_thread::sleep_for(300ms);
            ending.reset();
        });
        const Clock::time_point begin = Clock::now();
        GameClaim next(links(runtime), dataFolder);
        EXPECT_TRUE(next.start("app://its-own"));
        EXPECT_GE(Clock::now() - begin, 250ms);
        EXPECT_EQ(next.links().isOn(), !runtime.empty());
    }
}

TEST_F(GameClaimTest, AStartHandsItsLinkToTheGameOfItsRuntimeFolderWhateverItsDataFolder) {
    GameClaim game(links("one"), dataFolder);
    ASSERT_TRUE(game.start(""));
    std::optional<bool> isToPlay;
    std::vector<std::string> taken;
    {
        const std::jthread second([&] { isToPlay = start("one", temporary.path() / "other", "app://here"); });
        for (const Clock::time_point deadline = Clock::now() + 3s; taken.empty() && Clock::now() < deadline;) {
            taken = game.links().receive();
        }
    }
    EXPECT_EQ(taken, std::vector<std::string>{"app://here"});
    EXPECT_EQ(isToPlay, false);
}

TEST_F(GameClaimTest, ADataFolderThatCannotBeMadeStillPlaysAndSaysWhatThatLeavesOpen) {
    std::ofstream(temporary.path() / "file").put('x');
    const fs::path unmade = temporary.path() / "file" / "data";
    EXPECT_TRUE(start("", unmade, ""));
    EXPECT_THAT(log, testing::Contains(HasSubstr("A second start may open a second game")));
    log.clear();
    EXPECT_TRUE(start("one", unmade, "")) << "where the links keep the game to one";
    EXPECT_THAT(log, testing::Not(testing::Contains(HasSubstr("second game"))));
}

} // namespace
} // namespace desktop
