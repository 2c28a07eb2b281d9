/*
 * Makes several starts of the game within one process and checks which of them plays, which hands
 * its link on and which is refused. A start is a GameClaim on a link folder and a data folder; if
 * it may play, the data folder that it checked goes on to DataFolder, which holds the records and
 * the key store. The first tests let two starts meet on one data folder or one link folder. The
 * last prepares folders with various owners, modes, links and files, and compares snapshots to see
 * that a refusal changes nothing.
 */
#include "desktop/GameClaim.h"
#include "desktop/storage/DataFolder.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "support/LinkStarts.h"
#include "support/OtherProgram.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

// Gives each test a temporary folder of its own and collects the log lines, so that a test can
// read what a start reported. The data folder is only a path at first: making it is left to the
// start.
class GameClaimTest : public testing::Test {
protected:
    GameClaimTest() { fs::create_directory(runtimes); }
    // Puts the earlier sink back while `log` still exists, since the present one writes into it.
    ~GameClaimTest() override { platform::setLogSink(std::move(_sink)); }

    /// The link folder of a start that sees its own runtime folder, or none where `runtime` is empty, as where links
    /// are off.
    LinkFolder links(const std::string& runtime) const {
        // A folder that carries a failure instead of being opened, so the claim has to manage
        // without links.
        if (runtime.empty()) {
            return LinkFolder{.path = "/nowhere", .failure = "There is no private folder."};
        }
        return LinkFolder::open(runtimes / runtime);
    }

    // The claim is a temporary and ends with this call, so a start that may play does not go on
    // running. A test that needs a running game keeps a GameClaim of its own.
    bool start(const std::string& runtime, const fs::path& data, const std::string& link) const {
        return GameClaim(links(runtime), data).start(link);
    }

    platform::TemporaryFolder temporary;
    const fs::path runtimes = temporary.path() / "runtimes";
    const fs::path dataFolder = temporary.path() / "data";
    std::vector<std::string> log;

private:
    // The call that installs the new sink gives back the old one, which is kept for the
    // destructor. It stands after `log`, so that the list exists before the first line can arrive.
    platform::LogSink _sink = platform::setLogSink([this](std::string_view line) { log.emplace_back(line); });
};

TEST_F(GameClaimTest, ALaterStartOnTheSameDataFolderSaysThatTheGameRunsWhereLinksCannotReachIt) {
    struct Case {
        const char* name;
        std::string firstRuntime;
        std::string laterRuntime;
    };
    // In none of these rows can the later start reach the first by a link, so the data folder
    // alone has to tell it that a game runs.
    for (const Case& row : {Case{"links off", "", ""}, Case{"two runtime folders", "one", "other"},
                            Case{"links off for the later start", "one", ""}}) {
        SCOPED_TRACE(row.name);
        log.clear();
        // Lives to the end of the row, so that the starts below meet a running game.
        GameClaim game(links(row.firstRuntime), dataFolder);
        ASSERT_TRUE(game.start(""));

        const Clock::time_point begin = Clock::now();
        // With an empty link there is nothing to hand over, so the start ends with false and a
        // line in the log. The start with a link further down would lose it, and so throws.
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
        // An optional, so that the closing thread can end this claim at a chosen moment. That
        // thread is declared later and so joined first, before the optional itself goes.
        std::optional<GameClaim> ending(std::in_place, links(runtime), dataFolder);
        ASSERT_TRUE(ending->start(""));
        ending->links().giveUp(); // as the frame loop does as it ends, before the records are closed
        const std::jthread closing([&] {
            std::this_thread::sleep_for(300ms);
            ending.reset();
        });
        const Clock::time_point begin = Clock::now();
        GameClaim next(links(runtime), dataFolder);
        // The ending game takes no more links, so this start keeps its own and waits for the data
        // folder to come free.
        EXPECT_TRUE(next.start("app://its-own"));
        // The old claim goes 300 ms after its thread begins, which may be shortly before `begin`
        // is read; hence the lower bound of 250 ms.
        EXPECT_GE(Clock::now() - begin, 250ms);
        // Once it plays, the new game takes links itself, provided that it has a link folder.
        EXPECT_EQ(next.links().isOn(), !runtime.empty());
    }
}

TEST_F(GameClaimTest, AStartHandsItsLinkToTheGameOfItsRuntimeFolderWhateverItsDataFolder) {
    GameClaim game(links("one"), dataFolder);
    ASSERT_TRUE(game.start(""));
    std::optional<bool> isToPlay;
    std::vector<std::string> taken;
    {
        // Runs on a second thread, so that this one can take the link while it is being handed
        // over. The end of the block joins it, so isToPlay is set before it is read.
        const std::jthread second([&] { isToPlay = start("one", temporary.path() / "other", "app://here"); });
        // Asks again until something comes; the three seconds keep a lost link from hanging the
        // test.
        for (const Clock::time_point deadline = Clock::now() + 3s; taken.empty() && Clock::now() < deadline;) {
            taken = game.links().receive();
        }
    }
    EXPECT_EQ(taken, std::vector<std::string>{"app://here"});
    // The start does not play although its own data folder was free: handing over the link was all
    // it had to do.
    EXPECT_EQ(isToPlay, false);
}

TEST_F(GameClaimTest, ADataFolderThatCannotBeMadeIsAnErrorOfOneLine) {
    // A plain file where a folder would be needed stops root as well, which a missing right to
    // write would not.
    std::ofstream(temporary.path() / "file").put('x');
    const fs::path unmade = temporary.path() / "file" / "data";
    EXPECT_THAT([&] { start("", unmade, ""); }, testing::ThrowsMessage<platform::Error>(HasSubstr(unmade.string())));
}

// Commonly the user nobody on Linux. The refusals below are compared with the names nobody and
// nogroup, so the system has to know these numbers by them.
constexpr uid_t SOMEONE_ELSE = 65534;
constexpr gid_t SOMEONE_ELSES_GROUP = 65534; // nobody's own group

/// What is under `root`, itself included: for each name, its kind, owner, group and mode, and its bytes or where it
/// links to.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    // Keyed by the path relative to `root`, which is itself ".", so two snapshots compare with ==
    // and a file that was added, removed, rewritten or given other rights makes them differ. Times
    // are not noted.
    std::map<std::string, std::string> found;
    const auto note = [&](const fs::path& path) {
        struct stat facts {};
        // Describes a link itself and not its target, so a link that was replaced by a file shows
        // up.
        lstat(path.c_str(), &facts);
        std::ostringstream entry;
        entry << std::oct << facts.st_mode << std::dec << ' ' << facts.st_uid << ':' << facts.st_gid;
        if (S_ISLNK(facts.st_mode)) {
            entry << " -> " << fs::read_symlink(path).string();
        } else if (S_ISREG(facts.st_mode)) {
            // An empty file sets the stream's fail bit here, which does not matter, as nothing is
            // inserted afterwards.
            entry << ' ' << std::ifstream(path, std::ios::binary).rdbuf();
        }
        found[path.lexically_relative(root).string()] = entry.str();
    };
    note(root);
    // By default the iterator does not enter folders through links, so the walk stays under
    // `root`.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        note(entry.path());
    }
    return found;
}

// Changes links themselves and leaves their targets alone, which matters where a folder holds a
// link to the user's own database. A failed ASSERT_EQ returns from this helper only; the calling
// test goes on.
void chownAll(const fs::path& root, uid_t user, gid_t group) {
    ASSERT_EQ(lchown(root.c_str(), user, group), 0);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        ASSERT_EQ(lchown(entry.path().c_str(), user, group), 0);
    }
}

/// A group with an entry that lists no one and is no one's primary group.
gid_t groupOfNoOne() {
    // Gathered from the user database, since a group's own entry need not list the users who have
    // it as their primary group.
    std::vector<gid_t> primary;
    setpwent();
    for (const passwd* user = getpwent(); user != nullptr; user = getpwent()) {
        primary.push_back(user->pw_gid);
    }
    endpwent();
    std::optional<gid_t> found;
    setgrent();
    for (const group* entry = getgrent(); entry != nullptr && !found; entry = getgrent()) {
        // The member list ends with a null pointer, so a null first element means that it is
        // empty.
        if (entry->gr_mem[0] == nullptr && std::ranges::find(primary, entry->gr_gid) == primary.end()) {
            found = entry->gr_gid;
        }
    }
    endgrent();
    EXPECT_TRUE(found) << "the system has no group that holds no one";
    // If none was found, the check above has already failed the test, and 0 merely gives the
    // caller a number.
    return found.value_or(0);
}

/// A group number that no entry names.
gid_t groupWithoutEntry() {
    gid_t group = 1999;
    // Stops at the first number that has no entry: if 1999 and 2000 are taken, the result is 2001.
    while (getgrgid(group) != nullptr) {
        ++group;
    }
    return group;
}

/// A database of the user's that is no game's.
void makeDatabase(const fs::path& file) {
    // A real database, which could be opened through a link; a write to it would change the bytes
    // in the snapshot.
    platform::OtherProgram(file).run("CREATE TABLE mine (x); INSERT INTO mine VALUES (1)");
}

// Each row builds a fresh folder and names the refusal it expects, or none where the game plays. A
// refused folder has to stay exactly as it was. A game that plays has to find the earlier score,
// keep a second start out and leave files that only their owner can read.
TEST_F(GameClaimTest, AGamePlaysOnlyOnADataFolderOfTheUsersAloneAndWritesThroughNoLinkAndToNoOtherUsersFile) {
    /// A start as the game makes it: the claim, and then the records in the folder that the claim checked.
    struct Start {
        // Declared first and so destroyed last, after the records in `data` are closed.
        std::unique_ptr<GameClaim> claim;
        std::unique_ptr<DataFolder> data; // none when the start does not play
    };
    const auto startGame = [this](const std::string& runtime, const fs::path& data) {
        Start begun{std::make_unique<GameClaim>(links(runtime), data)};
        // There are two ways not to play: a start that meets a running game comes back with `data`
        // null, while a folder that is refused throws out of this lambda.
        if (begun.claim->start("")) {
            begun.data = std::make_unique<DataFolder>(begun.claim->takeDataFolder());
        }
        return begun;
    };
    // A folder that a game has played on, with its best score and a sealed login.
    const auto playedOn = [&](const fs::path& data) {
        // Ends with this call, so its files are closed before the row changes anything in the
        // folder.
        const Start game = startGame("", data);
        game.data->records().write("best", platform::asBytes("7"));
        game.data->keyStore().setItem("token", platform::asBytes("secret"));
    };
    // These live outside the rows because they have to stay open after `prepare` has returned.
    FileDescriptor heldLock;
    FileDescriptor placeLink;

    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& place)> prepare; // gives the data folder
        const char* refusal;                                    // in the start's one line; none where it plays
        // Set where the row gives something to another user or group, which takes root.
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"a new folder", [](const fs::path& place) { return place / "new" / "data"; }, nullptr},
        {"another user's folder",
         [&](const fs::path& place) {
             // Played on first, so the records and the key are sound and only the owner is left as
             // a reason to refuse.
             playedOn(place / "data");
             chownAll(place / "data", SOMEONE_ELSE, SOMEONE_ELSES_GROUP);
             return place / "data";
         },
         "belongs to nobody, and the game keeps its files only in a folder of your own", true},
        {"another user's folder holding a link named records.sqlite to a database of the user's",
         [&](const fs::path& place) {
             // Lies outside the data folder but inside `place`, so the snapshot would show a write
             // through the link.
             makeDatabase(place / "mine.sqlite");
             fs::create_directory(place / "data");
             fs::create_symlink(place / "mine.sqlite", place / "data" / "records.sqlite");
             chownAll(place / "data", SOMEONE_ELSE, SOMEONE_ELSES_GROUP);
             return place / "data";
         },
         "belongs to nobody", true},
        {"a missing folder inside another user's",
         [&](const fs::path& place) {
             fs::create_directory(place / "theirs");
             chownAll(place / "theirs", SOMEONE_ELSE, SOMEONE_ELSES_GROUP);
             // Anyone may make a folder here, so the refusal has to come from the owner and not
             // from a missing right.
             fs::permissions(place / "theirs", fs::perms::all);
             return place / "theirs" / "quorvane";
         },
         "belongs to nobody, and the game makes nothing in another user's folder", true},
        {"a folder that everyone may write to",
         [&](const fs::path& place) {
             playedOn(place / "data");
             fs::permissions(place / "data", fs::perms::all);
             return place / "data";
         },
         "Others may write to"},
        {"a folder of mode 0770 with a group that holds another user",
         [&](const fs::path& place) {
             playedOn(place / "data");
             // Only the group changes; the folder still belongs to the user, so the refusal rests
             // on what the group may do.
             EXPECT_EQ(chown((place / "data").c_str(), geteuid(), SOMEONE_ELSES_GROUP), 0);
             fs::permissions(place / "data", fs::perms::owner_all | fs::perms::group_all);
             return place / "data";
         },
         "The group nogroup may write to", true},
        {"a folder of mode 0770 with a group that holds no one",
         [&](const fs::path& place) {
             playedOn(place / "data");
             // Refused even though no one is in the group, unlike the group of the user's alone in
             // a later row.
             EXPECT_EQ(chown((place / "data").c_str(), geteuid(), groupOfNoOne()), 0);
             fs::permissions(place / "data", fs::perms::owner_all | fs::perms::group_all);
             return place / "data";
         },
         "may write to", true},
        {"a folder of mode 0770 with a group that has no entry",
         [&](const fs::path& place) {
             playedOn(place / "data");
             EXPECT_EQ(chown((place / "data").c_str(), geteuid(), groupWithoutEntry()), 0);
             fs::permissions(place / "data", fs::perms::owner_all | fs::perms::group_all);
             return place / "data";
         },
         "has no entry that tells who is in it", true},
        {"a folder of mode 0775 with a group of the user's alone",
         [&](const fs::path& place) {
             playedOn(place / "data");
             EXPECT_EQ(chown((place / "data").c_str(), 0, 0), 0); // root's group holds root alone
             fs::permissions(place / "data", fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                                 fs::perms::others_exec);
             return place / "data";
         },
         nullptr, true},
        {"a data folder that is a link of the user's, on the way through the user's link to another disk",
         [&](const fs::path& place) {
             // Two links follow one another: `share` leads to disk/share, and the relative link
             // `data` in there leads on to `played`, so the records are those in
             // disk/share/played.
             playedOn(place / "disk" / "share" / "played");
             fs::create_directory_symlink(place / "disk" / "share", place / "share");
             fs::create_directory_symlink("played", place / "share" / "data");
             return place / "share" / "data";
         },
         nullptr},
        {"a missing folder through links of root's and the user's",
         [&](const fs::path& place) {
             // /dev/fd is root's link to /proc/self/fd, where each descriptor is a link of the user's.
             placeLink = FileDescriptor(open(place.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
             // With descriptor 7, for example, this is /dev/fd/7/new/data, which leads to new/data
             // under `place`. Its ending also tells the loop below that there is no earlier score.
             return fs::path("/dev/fd") / std::to_string(placeLink.get()) / "new" / "data";
         },
         nullptr},
        {"a data folder that is another user's link to a folder of the user's",
         [&](const fs::path& place) {
             playedOn(place / "mine");
             fs::create_directory_symlink(place / "mine", place / "data");
             // Gives away the link alone. The folder behind it is still the user's and would pass
             // by itself, so each link on the way has to be checked too.
             EXPECT_EQ(lchown((place / "data").c_str(), SOMEONE_ELSE, SOMEONE_ELSES_GROUP), 0);
             return place / "data";
         },
         "data is a symbolic link that belongs to nobody, and the game", true},
        {"another user's link on the way, in a folder that everyone may write to",
         [&](const fs::path& place) {
             playedOn(place / "mine" / "quorvane");
             fs::create_directory(place / "shared");
             fs::permissions(place / "shared", fs::perms::all);
             fs::create_directory_symlink(place / "mine", place / "shared" / "share");
             EXPECT_EQ(lchown((place / "shared" / "share").c_str(), SOMEONE_ELSE, SOMEONE_ELSES_GROUP), 0);
             return place / "shared" / "share" / "quorvane";
         },
         "shared/share is a symbolic link that belongs to nobody", true},
        {"a folder of mode 0755 that another user holds locked",
         [&](const fs::path& place) {
             playedOn(place / "data");
             fs::permissions(place / "data", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                 fs::perms::others_read | fs::perms::others_exec);
             // As anyone can who may read the folder.
             heldLock = FileDescriptor(open((place / "data").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
             // An exclusive lock on the folder must not keep the game from starting, so the game
             // cannot depend on locking the folder itself.
             EXPECT_EQ(flock(heldLock.get(), LOCK_EX | LOCK_NB), 0);
             return place / "data";
         },
         nullptr},
        {"records that are a link to a database of the user's",
         [&](const fs::path& place) {
             playedOn(place / "data");
             fs::remove(place / "data" / "records.sqlite");
             makeDatabase(place / "mine.sqlite");
             fs::create_symlink(place / "mine.sqlite", place / "data" / "records.sqlite");
             return place / "data";
         },
         "records.sqlite is a symbolic link, and the game writes through none"},
        {"records of another user's",
         [&](const fs::path& place) {
             playedOn(place / "data");
             EXPECT_EQ(chown((place / "data" / "records.sqlite").c_str(), SOMEONE_ELSE, SOMEONE_ELSES_GROUP), 0);
             return place / "data";
         },
         "records.sqlite belongs to nobody, and the game writes to no file of another user's", true},
        {"a key that is a link",
         [&](const fs::path& place) {
             playedOn(place / "data");
             // The key keeps its bytes and only moves, so reading it through the link would work;
             // the refusal rests on its being a link.
             fs::rename(place / "data" / "store.key", place / "key");
             fs::create_symlink(place / "key", place / "data" / "store.key");
             return place / "data";
         },
         "store.key is a symbolic link"},
        {"a folder with neither records nor a lock, and a key that is a link",
         [&](const fs::path& place) {
             // With no records and no lock yet, a start that made either before looking at the key
             // would show in the snapshot.
             std::ofstream(place / "key") << std::string(32, 'k');
             fs::create_directory(place / "data");
             fs::create_symlink(place / "key", place / "data" / "store.key");
             return place / "data";
         },
         "store.key is a symbolic link"},
        {"records of mode 0644 and no lock, beside a key that is a link",
         [&](const fs::path& place) {
             playedOn(place / "data");
             fs::remove(place / "data" / "game.lock");
             // The snapshot holds modes, so a start that narrowed these rights before it refused
             // would be caught, as would one that made the lock again.
             fs::permissions(place / "data" / "records.sqlite", fs::perms::others_read | fs::perms::group_read,
                             fs::perm_options::add);
             fs::rename(place / "data" / "store.key", place / "key");
             fs::create_symlink(place / "key", place / "data" / "store.key");
             return place / "data";
         },
         "store.key is a symbolic link"},
        {"records of a newer version and no lock",
         [&](const fs::path& place) {
             playedOn(place / "data");
             fs::remove(place / "data" / "game.lock");
             // SQLite keeps user_version in the file for the program's own use; the row relies on
             // 2 being above the number that the game writes.
             platform::OtherProgram(place / "data" / "records.sqlite").run("PRAGMA user_version = 2");
             return place / "data";
         },
         "records.sqlite was written by a newer version of the game"},
        {"a folder in the place of the index beside the records",
         [&](const fs::path& place) {
             playedOn(place / "data");
             fs::remove(place / "data" / "game.lock");
             // SQLite uses this name for the shared-memory index of a database in WAL mode, so the
             // folder stands where that file would go.
             fs::create_directory(place / "data" / "records.sqlite-shm");
             return place / "data";
         },
         "records.sqlite-shm is no file"},
        {"a sound key of another user's",
         [&](const fs::path& place) {
             playedOn(place / "data");
             EXPECT_EQ(chown((place / "data" / "store.key").c_str(), SOMEONE_ELSE, SOMEONE_ELSES_GROUP), 0);
             return place / "data";
         },
         "store.key belongs to nobody", true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Only this row is left out; GTEST_SKIP would return from the test and drop the rows after
        // it.
        if (row.needsRoot && geteuid() != 0) {
            std::cout << "Skipped without root: " << row.name << '\n';
            continue;
        }
        const fs::path place = temporary.path() / "place";
        // The rows share one path, so what the last one left has to go first.
        fs::remove_all(place);
        fs::create_directory(place);
        const fs::path data = row.prepare(place);
        // Taken after `prepare`, so it shows the folder just as the start finds it.
        const std::map<std::string, std::string> before = snapshot(place);

        if (row.refusal != nullptr) {
            // The folder is tried in two ways: by a whole start, and by DataFolder on the bare
            // path with no claim before it. Both have to give the same reason in one line, and the
            // snapshot afterwards covers what either did.
            for (const auto& begin : std::initializer_list<std::function<void()>>{[&] { startGame("one", data); },
                                                                                  [&] { DataFolder{data}; }}) {
                try {
                    begin();
                    ADD_FAILURE() << "the game plays";
                } catch (const platform::Error& error) {
                    EXPECT_THAT(error.what(), HasSubstr(row.refusal));
                    EXPECT_THAT(error.what(), testing::Not(HasSubstr("\n")));
                }
            }
            EXPECT_EQ(snapshot(place), before);
            continue;
        }
        // Kept to the end of the row: the second start needs a running game to meet, and SQLite
        // normally removes the -wal and -shm files when the last connection closes.
        const Start game = startGame("one", data);
        if (!game.data) {
            ADD_FAILURE() << "the game does not play";
            continue;
        }
        game.data->records().write("settings", platform::asBytes("1"));
        // Two rows give a folder that ends this way, and these are the ones where no game has
        // played before.
        const bool isNew = data.string().ends_with("new/data");
        EXPECT_EQ(game.data->records().read("best"), isNew ? std::nullopt : std::optional(platform::toBytes("7")));
        EXPECT_FALSE(startGame("other", data).data) << "one game on a data folder, whatever its runtime folder";
        for (const char* name :
             {"records.sqlite", "records.sqlite-wal", "records.sqlite-shm", "store.key", "game.lock"}) {
            struct stat facts {};
            EXPECT_EQ(lstat((data / name).c_str(), &facts), 0) << name;
            // The mask drops the file type and keeps the permission bits, so the mode must be
            // exactly 0600. The folder's own mode does not count: 0644 would fail here even in a
            // folder that others cannot enter.
            EXPECT_EQ(facts.st_mode & 07777, S_IRUSR | S_IWUSR) << name;
        }
        // Assigning an empty descriptor lets go of the one held, so the next row starts without
        // it. This has to wait until the checks above are done, since `data` may lead through
        // placeLink.
        heldLock = FileDescriptor();
        placeLink = FileDescriptor();
    }
}

} // namespace
} // namespace desktop
