/*
 * Checks that of several starts sharing a folder one is the game and the others hand it their
 * links. Sending returns true once a running game has the link, and false when the sender is to
 * play itself. A handover completes only when the game receives, so the tests either keep a game
 * reading or stop it on purpose to see how the sender's wait ends. Locks on the folder, threads
 * and a forked process stand in for other programs.
 */
#include "desktop/web/AppLinkSocket.h"
#include "platform/core/Error.h"
#include "support/LinkStarts.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <barrier>
#include <csignal>
#include <optional>
#include <thread>

namespace desktop {
namespace {

using namespace std::chrono_literals;
using Links = std::vector<std::string>;

class AppLinkSocketTest : public testing::Test {
protected:
    // Every call is a separate start. The one made inside send ends with that statement, so it
    // leaves no game behind.
    AppLinkSocket game() const { return AppLinkSocket(LinkFolder::open(folder)); }
    bool send(const std::string& link) const { return game().send(link); }
    // Qualified because this member hides the free function of the same name.
    Handover handOver(const std::string& link, AppLinkSocket& to) const { return desktop::handOver(folder, link, to); }

    platform::TemporaryFolder temporary;
    std::filesystem::path folder = temporary.path() / "links";
};

TEST_F(AppLinkSocketTest, TheOldestGameReceivesAndTheNextTakesOver) {
    EXPECT_FALSE(send("app://nobody"));
    std::optional<AppLinkSocket> oldest(std::in_place, LinkFolder::open(folder));
    AppLinkSocket next = game();

    const Handover one = handOver("app://one?code=1", *oldest);
    EXPECT_TRUE(one.isHandedOver) << one.failure;
    EXPECT_EQ(one.taken, Links{"app://one?code=1"});
    EXPECT_EQ(next.receive(), Links());

    oldest.reset();
    // Gives the next game its turn to take over before a link is sent; nothing has arrived yet, so
    // the result is ignored.
    next.receive();
    const Handover two = handOver("app://two", next);
    EXPECT_TRUE(two.isHandedOver) << two.failure;
    EXPECT_EQ(two.taken, Links{"app://two"});
}

TEST_F(AppLinkSocketTest, AnOlderStartsBareLinkArrivesWhatIsNoLinkIsDroppedAndAStartWithoutOneOnlyCallsTheGame) {
    AppLinkSocket running = game();
    for (const std::string& message :
         {std::string("plain"), std::string("a:\n"), "a:" + std::string(AppLinkSocket::MAX_LINK_SIZE, 'x')}) {
        ASSERT_TRUE(sendAsOlderStart(folder, message));
        EXPECT_EQ(running.receive(), Links());
    }
    ASSERT_TRUE(sendAsOlderStart(folder, "app://older?code=2"));
    ASSERT_TRUE(sendAsOlderStart(folder, ""));
    // A start without a link arrives as an empty string, which differs from an empty list, where
    // nobody called.
    EXPECT_EQ(running.receive(), (Links{"app://older?code=2", ""}));

    const Handover empty = handOver("", running);
    EXPECT_TRUE(empty.isHandedOver) << empty.failure;
    EXPECT_EQ(empty.taken, Links{""});
}

TEST_F(AppLinkSocketTest, NoLinkGoesToAFolderThatOthersCanEnter) {
    AppLinkSocket running = game();
    // Changed after the game has opened the folder, so the sending start is the one that meets the
    // open permissions.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    EXPECT_FALSE(send("app://secret"));
    EXPECT_EQ(running.receive(), Links());
}

TEST_F(AppLinkSocketTest, AStartWaitsForTheGameToTakeItsLinkAndPlaysIfTheGameGoesFirst) {
    enum class Game { ClaimsOnly, ListensOnly };
    struct Case {
        const char* name;
        Game game;
        std::chrono::milliseconds lives; // until it quits; zero for ever
    };
    // Made by hand, as the first rows lock the folder before any LinkFolder is opened. It has to
    // be closed to others, or no link would be sent.
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    for (const Case& game :
         {Case{"ends before it listens", Game::ClaimsOnly, 300ms}, Case{"never listens", Game::ClaimsOnly, 0ms},
          Case{"quits before it reads", Game::ListensOnly, 300ms},
          Case{"listens but never reads", Game::ListensOnly, 0ms}}) {
        SCOPED_TRACE(game.name);
        // The claim as a game holds it between taking it and listening; or a game that has stopped reading.
        std::optional<FileDescriptor> claim;
        std::optional<AppLinkSocket> listening;
        if (game.game == Game::ClaimsOnly) {
            // A flock belongs to the opened file, not to the process, so this one stands in the
            // way of send just as another program's would.
            claim.emplace(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            ASSERT_EQ(flock(claim->get(), LOCK_EX | LOCK_NB), 0);
        } else {
            listening.emplace(LinkFolder::open(folder));
        }
        const auto start = std::chrono::steady_clock::now();
        // Declared after the claim and the socket, so it is joined before they are destroyed.
        std::jthread quitting;
        if (game.lives > 0ms) {
            quitting = std::jthread([&] {
                std::this_thread::sleep_for(game.lives);
                claim.reset();
                if (listening) {
                    listening->giveUp();
                }
            });
            EXPECT_FALSE(send("app://late")) << "this start plays";
            // Measured from before the thread began: the sender must not start to play while the
            // other still holds its place.
            EXPECT_GE(std::chrono::steady_clock::now() - start, game.lives);
        } else {
            // A game that stays but does not answer is an error. Returning false would have two
            // games playing side by side.
            EXPECT_THROW(send("app://late"), platform::Error);
            EXPECT_GE(std::chrono::steady_clock::now() - start, AppLinkSocket::HANDOVER_WAIT);
        }
    }
}

TEST_F(AppLinkSocketTest, OfTwoStartsAtTheSameInstantOneIsTheGameAndTheOtherHandsItsLinkOver) {
    for (int round = 0; round < 20; ++round) {
        // A double-click on the desktop's launcher brings no link; a login that returns twice brings one each.
        const auto linkOf = [round](std::size_t start) {
            return round % 2 == 0 ? std::string() : "app://start?number=" + std::to_string(start);
        };
        const std::filesystem::path roundFolder = temporary.path() / std::to_string(round);
        // Kept outside the threads, so both sockets last until the round has been judged.
        std::array<std::optional<AppLinkSocket>, 2> starts;
        // Each thread writes to its own element; in a std::vector<bool> the two could share a
        // byte.
        std::array<bool, 2> handedOver{};
        std::array<Links, 2> taken;
        std::atomic<int> handingOver = 0;
        std::barrier together(2);
        {
            const auto start = [&](std::size_t number) {
                together.arrive_and_wait();
                AppLinkSocket& socket = starts.at(number).emplace(LinkFolder::open(roundFolder));
                handedOver.at(number) = socket.send(linkOf(number));
                if (handedOver.at(number)) {
                    ++handingOver;
                    return;
                }
                // The game reads until the other start is done; one that failed to hand over ends it too.
                for (const auto deadline = std::chrono::steady_clock::now() + 3s;
                     handingOver == 0 && std::chrono::steady_clock::now() < deadline;) {
                    // The other start's send waits for this reading, so without the loop neither
                    // start would finish.
                    for (std::string& link : socket.receive()) {
                        taken.at(number).push_back(std::move(link));
                    }
                    std::this_thread::sleep_for(1ms);
                }
            };
            // Both threads are joined at the end of this block, which makes the plain arrays safe
            // to read after it.
            const std::jthread first(start, 0);
            const std::jthread second(start, 1);
        }
        ASSERT_NE(handedOver[0], handedOver[1]) << "round " << round;
        const std::size_t game = handedOver[0] ? 1 : 0;
        EXPECT_EQ(taken.at(game), Links{linkOf(1 - game)}) << "round " << round;
    }
}

TEST_F(AppLinkSocketTest, AGameThatWasKilledLeavesNoClaimBehind) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t killed = fork();
    if (killed == 0) {
        // Ends the child with its parent, since its loop has no end of its own.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        AppLinkSocket running = game();
        // Written once the socket exists, so the parent's read returns when the child is already
        // the game.
        if (write(ready[1], "", 1) == 1) {
            for (;;) {
                running.receive();
                std::this_thread::sleep_for(1ms);
            }
        }
        std::_Exit(EXIT_FAILURE);
    }
    char byte = 1;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    // Shows that the child really is the game before it is killed.
    EXPECT_TRUE(send("app://to-the-game"));
    kill(killed, SIGKILL);
    // Waits until the process is gone and the kernel has closed its files, which is what releases
    // the claim; SIGKILL runs no destructors.
    waitpid(killed, nullptr, 0);

    AppLinkSocket next = game();
    EXPECT_FALSE(next.send("app://its-own"));
    const Handover handover = handOver("app://to-the-next", next);
    EXPECT_TRUE(handover.isHandedOver) << handover.failure;
    EXPECT_EQ(handover.taken, Links{"app://to-the-next"});
}

} // namespace
} // namespace desktop
