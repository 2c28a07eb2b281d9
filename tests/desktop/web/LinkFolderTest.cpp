/*
 * Checks which folder the app link socket ends up in, for a table of folder layouts. Each row
 * prepares a runtime folder and a fallback root inside a fresh temporary folder, and the log is
 * captured while the game's socket is set up. The row then states whether the runtime folder, the
 * fallback or neither is used, and which cause the warning gives. Where links are on, a second
 * socket sends one through the chosen folder to prove that it works.
 */
#include "desktop/web/LinkFolder.h"
#include "platform/core/Log.h"
#include "support/LinkStarts.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr uid_t NOBODY = 65534;

/// Another user's 0777 folder, which only a test run as root can make.
void giveToNobody(const fs::path& folder, fs::perms mode) {
    fs::create_directories(folder);
    // A fatal assertion leaves only this helper, so after a failed chown the mode is not set but
    // the calling row goes on.
    ASSERT_EQ(chown(folder.c_str(), NOBODY, NOBODY), 0);
    fs::permissions(folder, mode);
}

/// Whether every folder of another user's under `root` is still empty.
bool isUntouched(const fs::path& root) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        struct stat facts {};
        // lstat() looks at a symbolic link itself, not at its target. Where no entry belongs to
        // NOBODY, nothing is tested and the answer is true.
        if (lstat(entry.path().c_str(), &facts) == 0 && facts.st_uid == NOBODY && !fs::is_empty(entry.path())) {
            ADD_FAILURE() << "something was made in " << entry.path();
            return false;
        }
    }
    return true;
}

void makePrivate(const fs::path& folder) {
    fs::create_directories(folder);
    // Set explicitly, because the umask has a say in the mode that create_directories() gives.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST(LinkFolderTest, OnlyARuntimeFolderOfTheUsersOwnIsUsedAndLinksGoOnlyThroughAFolderThatWasChecked) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& runtime, const fs::path& fallbackRoot)> prepare;
        const char* cause; // in the warning
        // A bad runtime folder leads to the fallback. A bad link folder inside a good runtime
        // folder turns links off instead, without trying the fallback.
        enum { Runtime, Fallback, Off } used;
        bool needsRoot = false;
    };
    // 70 + 1 + 70 = 141 characters, while a Unix socket's address on Linux has room for a path of
    // 108 bytes.
    const std::string deep = std::string(70, 'd') + "/" + std::string(70, 'e');
    const Case cases[] = {
        {"a private folder", [](const fs::path& runtime, const fs::path&) { makePrivate(runtime); }, "", Case::Runtime},
        {"a folder too deep for a socket's path",
         [](const fs::path& runtime, const fs::path&) { makePrivate(runtime); }, "", Case::Runtime},
        {"a file", [](const fs::path& runtime, const fs::path&) { std::ofstream(runtime).put('x'); }, "is no folder",
         Case::Fallback},
        {"the user's folder at 0500",
         [](const fs::path& runtime, const fs::path&) {
             fs::create_directory(runtime);
             fs::permissions(runtime, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "has mode 0500, not 0700", Case::Fallback},
        {"a link folder of another mode",
         [](const fs::path& runtime, const fs::path&) {
             makePrivate(runtime);
             // The runtime folder itself passes, so the mode of the folder inside it is the only
             // thing to object to.
             fs::create_directories(runtime / "quorvane");
             fs::permissions(runtime / "quorvane", fs::perms::owner_all | fs::perms::group_read |
                                                       fs::perms::group_exec | fs::perms::others_read |
                                                       fs::perms::others_exec);
         },
         "has mode 0755, not 0700", Case::Off},
        {"a link folder that is a symbolic link",
         [](const fs::path& runtime, const fs::path& fallbackRoot) {
             makePrivate(runtime);
             // The target is private and the user's own, which leaves the link as the only reason
             // for a refusal.
             makePrivate(fallbackRoot / "elsewhere");
             fs::create_directory_symlink(fallbackRoot / "elsewhere", runtime / "quorvane");
         },
         "is a symbolic link", Case::Off},
        {"a symbolic link into another user's folder",
         [](const fs::path& runtime, const fs::path& fallbackRoot) {
             // With mode 0777 anyone could write into the target, so only the refusal of the link
             // keeps it empty, which isUntouched() checks.
             giveToNobody(fallbackRoot.parent_path() / "theirs", fs::perms::all);
             fs::create_directory_symlink(fallbackRoot.parent_path() / "theirs", runtime);
         },
         "is a symbolic link", Case::Fallback, true},
        {"another user's folder",
         [](const fs::path& runtime, const fs::path&) { giveToNobody(runtime, fs::perms::owner_all); },
         "belongs to another user", Case::Fallback, true},
        {"unset, and the fallback made by another user",
         [](const fs::path&, const fs::path& fallbackRoot) {
             // The fallback's name ends in the effective user id, "quorvane-0" for root, so
             // another user can take it first.
             giveToNobody(fallbackRoot / ("quorvane-" + std::to_string(geteuid())), fs::perms::owner_all);
         },
         "belongs to another user", Case::Off, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Only root may give a folder to another user.
        if (row.needsRoot && geteuid() != 0) {
            std::cout << "Skipped without root: " << row.name << '\n';
            continue;
        }
        const platform::TemporaryFolder temporary;
        // The row's name chooses the setup: "deep" in it nests the runtime folder, and "unset" at
        // its start passes a null pointer. Renaming a row can change what it tests.
        const bool isDeep = std::string_view(row.name).find("deep") != std::string_view::npos;
        const bool isUnset = std::string_view(row.name).starts_with("unset");
        const fs::path runtime = temporary.path() / (isDeep ? deep : "runtime");
        const fs::path fallbackRoot = temporary.path() / "tmp";
        fs::create_directory(fallbackRoot);
        row.prepare(runtime, fallbackRoot);

        std::vector<std::string> warnings;
        const platform::LogSink before =
            platform::setLogSink([&](std::string_view line) { warnings.emplace_back(line); });
        AppLinkSocket game(LinkFolder::find(isUnset ? nullptr : runtime.c_str(), fallbackRoot));
        // The capturing sink refers to a vector of this round, so the former sink must be back
        // before the round ends.
        platform::setLogSink(before);

        const fs::path fallback = fallbackRoot / ("quorvane-" + std::to_string(geteuid()));
        if (row.used == Case::Off) {
            EXPECT_FALSE(game.isOn());
            // An unset runtime folder brings a warning of its own, ahead of the one that says
            // links are off.
            ASSERT_EQ(warnings.size(), isUnset ? 2 : 1);
            EXPECT_THAT(warnings.back(), HasSubstr("App links are off: "));
            EXPECT_THAT(warnings.back(), HasSubstr(row.cause));
            EXPECT_TRUE(isUntouched(temporary.path()));
            continue;
        }
        const fs::path used = row.used == Case::Runtime ? runtime / "quorvane" : fallback;
        ASSERT_TRUE(game.isOn()) << (warnings.empty() ? "" : warnings.back());
        // Falling back is reported exactly once, and using the runtime folder is not reported at
        // all.
        ASSERT_EQ(warnings.size(), row.used == Case::Fallback ? 1 : 0) << (warnings.empty() ? "" : warnings[0]);
        if (row.used == Case::Fallback) {
            EXPECT_THAT(warnings[0], HasSubstr(row.cause));
            EXPECT_THAT(warnings[0], HasSubstr("App links use " + fallback.string() + " instead"));
        }
        struct stat facts {};
        ASSERT_EQ(lstat(used.c_str(), &facts), 0);
        // The mask includes the set-id and sticky bits, so the mode has to be 0700 and nothing
        // besides.
        EXPECT_EQ(facts.st_mode & 07777, S_IRWXU);

        // Through the folder's descriptor, however deep it is.
        Handover handover;
        // Sent from a second thread, so that this one can keep calling receive() in the meantime.
        std::jthread start([&] { handover.isHandedOver = AppLinkSocket(LinkFolder::open(used)).send("app://in"); });
        std::vector<std::string> taken;
        // Stops at the first link, or after three seconds without one, so a lost link fails the
        // row and does not hang it here.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
             taken.empty() && std::chrono::steady_clock::now() < deadline;) {
            taken = game.receive();
        }
        // The thread writes isHandedOver, so it has to be joined before the value is read.
        start.join();
        EXPECT_TRUE(handover.isHandedOver);
        EXPECT_EQ(taken, std::vector<std::string>{"app://in"});
        EXPECT_TRUE(isUntouched(temporary.path()));
    }
}

} // namespace
} // namespace desktop
