#include "desktop/FileDescriptor.h"
#include "desktop/storage/DataFolder.h"
#include "support/OtherProgram.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// A display that takes each connection and closes it at once, so that a client fails there without waiting. It is
/// bound in the abstract namespace, where clients look first, and touches no file.
class RefusingDisplay {
public:
    RefusingDisplay() {
        for (int number = 4000; number < 8000 && !_socket; ++number) {
            sockaddr_un address{.sun_family = AF_UNIX};
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            path.copy(address.sun_path + 1, sizeof address.sun_path - 2);
            FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                listen(socket.get(), SOMAXCONN) == 0) {
                _socket = std::move(socket);
                _name = ":" + std::to_string(number);
            }
        }
        EXPECT_TRUE(_socket) << "no display number is free";
    }

    const std::string& name() const { return _name; }

    /// Closes what connected since the last call, and says how many did.
    int refuse() const {
        int count = 0;
        while (const FileDescriptor client{accept4(_socket.get(), nullptr, nullptr, SOCK_CLOEXEC)}) {
            ++count;
        }
        return count;
    }

private:
    FileDescriptor _socket;
    std::string _name;
};

/// Where the program's standard error and output go: a terminal, or a pipe as from the desktop's menu.
enum class Stderr { Terminal, Pipe };

struct Outcome {
    int status = -1;
    std::string output; // with the terminal's line ends made plain
    int displayConnections = 0;
    std::chrono::steady_clock::duration took{};
};

/// A signal that the start is sent a while after it began.
struct LateSignal {
    int number = 0;
    std::chrono::milliseconds after{};
};

class FailedStartTest : public testing::Test {
protected:
    FailedStartTest() {
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
    }

    Outcome start(const std::vector<std::string>& options, Stderr stderrTo, std::optional<LateSignal> signal = {}) {
        Ends ends = stderrTo == Stderr::Terminal ? openTerminal() : openPipe();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&files, ends.theirs.get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&files, ends.theirs.get(), STDERR_FILENO);
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // In a group of its own, so that whatever it starts can be ended too, and with the quit signals that a shell
        // may have had its test runner ignore taken as they are by default.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
        sigset_t quitSignals;
        sigemptyset(&quitSignals);
        sigaddset(&quitSignals, SIGINT);
        sigaddset(&quitSignals, SIGTERM);
        posix_spawnattr_setsigdefault(&attributes, &quitSignals);

        std::vector<std::string> arguments{QUORVANE_PROGRAM, "--data-dir", (temporary.path() / "data").string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<std::string> environment = ownEnvironment();
        pid_t child = 0;
        const int failure = posix_spawn(&child, QUORVANE_PROGRAM, &files, &attributes, pointers(arguments).data(),
                                        pointers(environment).data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        if (failure != 0) {
            ADD_FAILURE() << "cannot start the program";
            return {};
        }
        ends.theirs = FileDescriptor();

        Outcome outcome;
        const auto begin = std::chrono::steady_clock::now();
        const auto deadline = begin + 30s;
        for (bool hasEnded = false; !hasEnded;) {
            outcome.displayConnections += display.refuse();
            hasEnded = waitpid(child, &outcome.status, WNOHANG) == child;
            if (!hasEnded && signal && std::chrono::steady_clock::now() >= begin + signal->after) {
                kill(child, std::exchange(signal, std::nullopt)->number);
            }
            if (!hasEnded && std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the start did not end";
                kill(-child, SIGKILL);
                waitpid(child, &outcome.status, 0);
                hasEnded = true;
            }
            std::this_thread::sleep_for(2ms);
        }
        outcome.took = std::chrono::steady_clock::now() - begin;
        outcome.displayConnections += display.refuse();
        outcome.output = readAll(ends.ours);
        std::erase(outcome.output, '\r');
        return outcome;
    }

    platform::TemporaryFolder temporary;
    const fs::path runtime = temporary.path() / "runtime"; // private, as the runtime folder is
    RefusingDisplay display;

private:
    struct Ends {
        FileDescriptor ours;
        FileDescriptor theirs;
    };

    static Ends openTerminal() {
        FileDescriptor ours(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
        grantpt(ours.get());
        unlockpt(ours.get());
        FileDescriptor theirs(open(ptsname(ours.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
        return {std::move(ours), std::move(theirs)};
    }

    static Ends openPipe() {
        int ends[2] = {-1, -1};
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
    }

    /// Up to the end, which comes once every process that had the other end has ended: a pipe then reads nothing
    /// more, and a terminal fails. The program's few lines fit into either's buffer, so it never waits to write them.
    static std::string readAll(const FileDescriptor& from) {
        std::string all;
        char buffer[4096];
        for (ssize_t count = 0; (count = read(from.get(), buffer, sizeof buffer)) > 0;) {
            all.append(buffer, static_cast<std::size_t>(count));
        }
        return all;
    }

    /// This process's environment, but with the display and the folders of this test alone.
    std::vector<std::string> ownEnvironment() const {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view name = std::string_view(*entry).substr(0, std::string_view(*entry).find('='));
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "HOME" && !name.starts_with("XDG_")) {
                environment.emplace_back(*entry);
            }
        }
        environment.insert(environment.end(), {"DISPLAY=" + display.name(), "HOME=" + temporary.path().string(),
                                               "XDG_RUNTIME_DIR=" + runtime.string(),
                                               "XDG_CONFIG_HOME=" + (temporary.path() / "config").string()});
        return environment;
    }

    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers(texts.size() + 1, nullptr);
        std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
        return pointers;
    }
};

bool failed(const Outcome& outcome) {
    return WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 1;
}

TEST_F(FailedStartTest, FromATerminalAStartThatFailsPrintsItsLineAndEndsWithoutTheDisplay) {
    const fs::path records = temporary.path() / "data" / "records.sqlite";
    DataFolder(records.parent_path()).records().write("best", platform::Bytes{1});
    // Another program's exclusive locking mode, with a write under way, stops reading too.
    platform::OtherProgram other(records);
    other.run("PRAGMA locking_mode = EXCLUSIVE");
    other.run("BEGIN IMMEDIATE");
    other.run("INSERT INTO records VALUES ('other', x'00')");

    struct Case {
        std::vector<std::string> options;
        std::string said;
    };
    for (const Case& row : {
             Case{{"--bogus"}, "--bogus"},
             Case{{"--screen", "foo"}, "--screen takes WxH[@DPI]"},
             Case{{"--services", (temporary.path() / "none.json").string()}, "none.json"},
             Case{{}, records.string() + " is locked by another program."},
         }) {
        SCOPED_TRACE(row.said);
        const Outcome outcome = start(row.options, Stderr::Terminal);
        EXPECT_TRUE(failed(outcome));
        EXPECT_THAT(outcome.output, StartsWith("quorvane: "));
        EXPECT_THAT(outcome.output, HasSubstr(row.said));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        EXPECT_EQ(outcome.displayConnections, 0);
    }
}

TEST_F(FailedStartTest, SomethingBesideTheRecordsThatIsNoFileEndsTheStartWithALineThatNamesIt) {
    const fs::path data = temporary.path() / "data";
    DataFolder(data).records().write("best", platform::Bytes{1});
    const auto pipe = [](const fs::path& file) { EXPECT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); };
    const auto folder = [](const fs::path& file) { fs::create_directory(file); };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    for (const Case& row :
         {Case{"records.sqlite-journal", pipe}, Case{"records.sqlite-wal", pipe}, Case{"records.sqlite-shm", folder}}) {
        SCOPED_TRACE(row.name);
        const fs::path file = data / row.name;
        row.make(file);
        const Outcome outcome = start({}, Stderr::Terminal);
        EXPECT_TRUE(failed(outcome));
        EXPECT_THAT(outcome.output, HasSubstr(file.string() + " is no file"));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        EXPECT_FALSE(fs::exists(data / "game.lock"));
        fs::remove(file);
    }
}

TEST_F(FailedStartTest, AQuitSignalEndsAStartThatWaitsForTheRecords) {
    const fs::path records = temporary.path() / "data" / "records.sqlite";
    DataFolder(records.parent_path()).records().write("best", platform::Bytes{1});
    platform::OtherProgram other(records); // as in a backup that holds them for a while
    other.run("PRAGMA locking_mode = EXCLUSIVE");
    other.run("BEGIN IMMEDIATE");
    other.run("INSERT INTO records VALUES ('other', x'00')");
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const Outcome outcome = start({}, Stderr::Terminal, LateSignal{signal, 300ms});
        EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == signal) << outcome.output;
        EXPECT_LT(outcome.took, 1500ms) << "rather than the 2 s that the start waits for the lock";
    }
}

TEST_F(FailedStartTest, StartedWithoutATerminalItAlsoShowsTheLineOnTheDisplay) {
    const Outcome outcome = start({"--bogus"}, Stderr::Pipe);
    EXPECT_TRUE(failed(outcome));
    EXPECT_THAT(outcome.output, StartsWith("quorvane: "));
    EXPECT_GT(outcome.displayConnections, 0) << "the player who started it from a menu sees no standard error";
}

} // namespace
} // namespace desktop
