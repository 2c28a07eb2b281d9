#include "desktop/FileDescriptor.h"
#include "desktop/storage/DataFolder.h"
#include "support/OtherProgram.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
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

/// A display that takes each connection and closes it at once, so that a client fails there without waiting, or,
/// when silent, keeps it open and never answers, so that a client waits there. It is bound in the abstract namespace,
/// where clients look first, and touches no file.
class FakeDisplay {
public:
    explicit FakeDisplay(bool isSilent = false) : _isSilent(isSilent) {
        // A number that is in use makes `bind` fail, and the search goes on with the next, so
        // tests that run side by side get displays of their own.
        for (int number = 4000; number < 8000 && !_socket; ++number) {
            sockaddr_un address{.sun_family = AF_UNIX};
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            // The first byte of `sun_path` stays zero, which is what puts the name into the
            // abstract namespace; the text starts at the second.
            path.copy(address.sun_path + 1, sizeof address.sun_path - 2);
            // Non-blocking, so that `answer` can take what is there and return instead of waiting
            // for a client.
            FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            // In the abstract namespace the length is part of the name, so it has to be exact: the
            // leading zero byte counts and no trailing one may. For number 4000 the path has 20
            // characters, which makes 2 + 1 + 20 = 23 bytes on Linux.
            const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), size) == 0 &&
                listen(socket.get(), SOMAXCONN) == 0) {
                _socket = std::move(socket);
                _name = ":" + std::to_string(number);
            }
        }
        EXPECT_TRUE(_socket) << "no display number is free";
    }

    /// Ends the clients that still wait, which a fault may have left behind.
    ~FakeDisplay() {
        for (const FileDescriptor& client : _clients) {
            ucred peer{};
            socklen_t size = sizeof peer;
            // The kernel keeps the process number of whoever connected. A client whose end is
            // already closed is left alone, since its number may by then belong to another
            // process.
            if (getsockopt(client.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid > 0 &&
                isOpen(client)) {
                kill(peer.pid, SIGKILL);
            }
        }
    }

    const std::string& name() const { return _name; }

    /// Takes what connected since the last call, and says how many did.
    int answer() {
        int count = 0;
        // Ends when `accept4` fails, which on this socket happens as soon as no connection is
        // pending. Unless the display is silent, the descriptor goes out of scope at the end of
        // the round, and that closes the connection.
        while (FileDescriptor client{accept4(_socket.get(), nullptr, nullptr, SOCK_CLOEXEC)}) {
            if (_isSilent) {
                _clients.push_back(std::move(client));
            }
            ++count;
        }
        return count;
    }

    /// How many clients of a silent display still wait, their end of the connection open.
    int waiting() {
        // Clients that are still in the queue have to be accepted first, or they would be missing
        // from the count.
        answer();
        return static_cast<int>(std::ranges::count_if(_clients, isOpen));
    }

private:
    /// Reads past what the client sent, to its end if it came.
    static bool isOpen(const FileDescriptor& client) {
        char sent[256];
        ssize_t count = 0;
        while ((count = recv(client.get(), sent, sizeof sent, MSG_DONTWAIT)) > 0) {
        }
        // A result of 0 means that the client closed its end, and an error such as a reset means
        // that it is gone too. Only "nothing to read at the moment" shows a connection that is
        // still open.
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    bool _isSilent;
    FileDescriptor _socket;
    std::string _name;
    std::vector<FileDescriptor> _clients;
};

/// Where the program's standard error and output go: a terminal, or a pipe as from the desktop's menu.
enum class Stderr { Terminal, Pipe };

struct Outcome {
    // As `waitpid` gives it, to be read with the `WIF...` macros. The -1 of a program that was not
    // launched counts neither as an exit nor as a death by signal, so it passes no check of
    // either.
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

/// Up to the end, which comes once every process that had the other end has ended: a pipe then reads nothing
/// more, and a terminal fails. The program's few lines fit into either's buffer, so it never waits to write them.
std::string readAll(const FileDescriptor& from) {
    std::string all;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(from.get(), buffer, sizeof buffer)) > 0;) {
        all.append(buffer, static_cast<std::size_t>(count));
    }
    return all;
}

/// Up to the first line's end, for a program that keeps its end open.
std::string readLine(const FileDescriptor& from) {
    std::string line;
    char character = 0;
    // One character at a time, so that nothing after the line is taken. If the other end closes
    // first, the result has no line end and may be empty, which callers have to check.
    while (line.find('\n') == std::string::npos && read(from.get(), &character, 1) == 1) {
        line += character;
    }
    return line;
}

// The null-ended array that the spawn functions take for arguments and environment. The pointers
// lead into `texts`, which must therefore outlive the call and stay unchanged; this is why callers
// keep their strings in named vectors.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1, nullptr);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

/// A start under way: the program and our end of its standard error and output.
struct Started {
    pid_t program = -1;
    FileDescriptor output{};
};

// Gives each test a temporary folder, a fake display and an environment that points the program to
// both and away from the real desktop.
class FailedStartTest : public testing::Test {
protected:
    FailedStartTest() {
        // The data folder is not made here: tests that need something in it make it themselves,
        // and some choose its permissions.
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
    }

    // Launches and awaits in one go. A failed launch is already reported by `launch`, and gives an
    // `Outcome` that no check takes for an end.
    Outcome start(const std::vector<std::string>& options, Stderr stderrTo, std::optional<LateSignal> signal = {}) {
        Started started = launch(options, stderrTo);
        return started.program > 0 ? await(started, signal) : Outcome{};
    }

    Started launch(const std::vector<std::string>& options, Stderr stderrTo) {
        Ends ends = stderrTo == Stderr::Terminal ? openTerminal() : openPipe();
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&files, ends.theirs.get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&files, ends.theirs.get(), STDERR_FILENO);
        // Has to come after the copies, as it closes `theirs` in the child too. The program thus
        // starts with its three standard streams and none of the test's sockets or pipes.
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // In a group of its own, so that whatever it starts can be ended too; with the signals as a desktop gives them.
        sigset_t signals;
        sigemptyset(&signals);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&signals, signal);
        }
        posix_spawnattr_setsigdefault(&attributes, &signals);
        // Signals that a process ignores stay ignored in what it starts, so a test run under
        // `nohup` would otherwise pass on an ignored SIGHUP. As no group number is set, the new
        // group takes the program's own number, which `await` relies on to end the whole group.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

        std::vector<std::string> arguments{QUORVANE_PROGRAM, "--data-dir", dataFolder.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<std::string> environment = ownEnvironment();
        Started started;
        const int failure = posix_spawn(&started.program, QUORVANE_PROGRAM, &files, &attributes,
                                        pointers(arguments).data(), pointers(environment).data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        if (failure != 0) {
            ADD_FAILURE() << "cannot start the program";
            return Started{};
        }
        // Our end alone is handed on. `theirs` is closed with `ends` on return, and `readAll`
        // depends on that: while this process held it open, the reading would not come to an end.
        started.output = std::move(ends.ours);
        return started;
    }

    // Checks every 2 ms whether the program has ended, and serves the display in between, as a
    // client there would otherwise wait for an answer that this same thread has to give. A program
    // is to be awaited once: its end is collected here, and its number is free for others
    // afterwards.
    Outcome await(Started& started, std::optional<LateSignal> signal = {}) {
        Outcome outcome;
        const auto begin = std::chrono::steady_clock::now();
        const auto deadline = begin + 30s;
        for (bool hasEnded = false; !hasEnded;) {
            outcome.displayConnections += display->answer();
            // `WNOHANG` gives 0 while the program runs and its number once it has ended.
            hasEnded = waitpid(started.program, &outcome.status, WNOHANG) == started.program;
            if (!hasEnded && signal && std::chrono::steady_clock::now() >= begin + signal->after) {
                // The exchange empties `signal`, so it is sent once. It is skipped when the
                // program was found to have ended, since its number is then no longer its own.
                kill(started.program, std::exchange(signal, std::nullopt)->number);
            }
            if (!hasEnded && std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the start did not end";
                // The minus sign addresses the whole group, so that a process which the program
                // started does not stay behind and keep the output open for `readAll`.
                kill(-started.program, SIGKILL);
                waitpid(started.program, &outcome.status, 0);
                hasEnded = true;
            }
            std::this_thread::sleep_for(2ms);
        }
        outcome.took = std::chrono::steady_clock::now() - begin;
        // Counts a client that connected between the last round and the program's end.
        outcome.displayConnections += display->answer();
        outcome.output = readAll(started.output);
        // A terminal writes "\r\n" for each "\n"; without the "\r" the same checks serve terminal
        // and pipe.
        std::erase(outcome.output, '\r');
        return outcome;
    }

    /// What the program wrote so far, waiting up to `patience` for `text` to be among it.
    static std::string awaitOutput(const Started& started, std::string_view text, std::chrono::seconds patience) {
        std::string output;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd ends{.fd = started.output.get(), .events = POLLIN};
            char buffer[4096];
            ssize_t count = 0;
            // Polls for 20 ms at most, so that the deadline is looked at even when the program is
            // quiet, and reads only when the read cannot block.
            if (poll(&ends, 1, 20) == 1 && (count = read(started.output.get(), buffer, sizeof buffer)) > 0) {
                output.append(buffer, static_cast<std::size_t>(count));
            }
        }
        return output;
    }

    // The order of these members matters: the folders are made from `temporary`, and `variables`
    // takes both the folders and the display's name. In the other direction, the display goes
    // before the folder is removed.
    platform::TemporaryFolder temporary;
    const fs::path runtime = temporary.path() / "runtime"; // private, as the runtime folder is
    const fs::path dataFolder = temporary.path() / "data";
    // A pointer, so that a test can put another kind of display in its place. `variables` holds a
    // copy of the first one's name, so "DISPLAY" has to be set again then.
    std::unique_ptr<FakeDisplay> display = std::make_unique<FakeDisplay>();
    /// The variables of this test's own, set in place of this process's: an empty value unsets one.
    std::map<std::string, std::string> variables{{"DISPLAY", display->name()},
                                                 {"HOME", temporary.path().string()},
                                                 {"XDG_RUNTIME_DIR", runtime.string()},
                                                 {"XDG_CONFIG_HOME", (temporary.path() / "config").string()}};

private:
    struct Ends {
        FileDescriptor ours;
        FileDescriptor theirs;
    };

    // The other end can be opened only after `unlockpt`. `O_NOCTTY` keeps the test from taking the
    // new terminal as its own controlling one.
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

    /// This process's environment, but with the display and the folders of this test alone.
    std::vector<std::string> ownEnvironment() const {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view name = std::string_view(*entry).substr(0, std::string_view(*entry).find('='));
            // A Wayland display left in place could lead the program to the real desktop, past the
            // fake display. Names in `variables` are dropped here even if their value is empty,
            // and the loop below adds just those with a value, so an empty one ends up unset
            // rather than set to nothing.
            if (name != "WAYLAND_DISPLAY" && !name.starts_with("XDG_") && !variables.contains(std::string(name))) {
                environment.emplace_back(*entry);
            }
        }
        for (const auto& [name, value] : variables) {
            if (!value.empty()) {
                environment.push_back(name);
                environment.back().append("=").append(value);
            }
        }
        return environment;
    }
};

/// Runs a program to its end, and gives what it printed when it ended well.
std::optional<std::string> run(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    FileDescriptor ours(ends[0]);
    FileDescriptor theirs(ends[1]);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, theirs.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = environment;
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0].c_str(), &files, nullptr, pointers(arguments).data(),
                                     pointers(variables).data());
    posix_spawn_file_actions_destroy(&files);
    // Our copy of the writing end has to go before the read, which otherwise would not see the end
    // of the output.
    theirs = FileDescriptor();
    if (failure != 0) {
        return std::nullopt;
    }
    // Read before the wait: a child that prints more than the pipe holds would block on writing,
    // and a wait for its end would then last forever.
    std::string output = readAll(ours);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::optional(output) : std::nullopt;
}

/// A virtual X server of this test's own, on a display number that it picks itself.
class VirtualDisplay {
public:
    explicit VirtualDisplay(std::vector<std::string> options) {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        const FileDescriptor ours(ends[0]);
        FileDescriptor theirs(ends[1]);
        constexpr int NUMBER_TO = 3; // where it writes its display's number once it takes clients
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&files, theirs.get(), NUMBER_TO);
        // With `-displayfd` the server looks for a free number itself and reports it, so there is
        // no number to guess and no race for it.
        std::vector<std::string> arguments{"Xvfb", "-displayfd", std::to_string(NUMBER_TO), "-nolisten", "tcp"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<std::string> environment{"PATH=/usr/bin:/bin"};
        const int failure =
            posix_spawnp(&_server, "Xvfb", &files, nullptr, pointers(arguments).data(), pointers(environment).data());
        posix_spawn_file_actions_destroy(&files);
        if (failure != 0) {
            _server = -1;
            return;
        }
        theirs = FileDescriptor(); // so that a server that ends at once ends the read too
        // Blocks until the server is ready, so clients can connect once the constructor returns. A
        // report of "99\n" becomes the name ":99"; no report leaves the name empty.
        const std::string number = readLine(ours);
        if (!number.empty()) {
            _name = ":" + number.substr(0, number.find('\n'));
        }
    }

    // The destructor ends the server, so a copy would end it for the other object and signal its
    // number a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    ~VirtualDisplay() {
        // The check matters beyond the missing server: `kill` takes -1 as every process that the
        // user may signal.
        if (_server > 0) {
            kill(_server, SIGTERM);
            waitpid(_server, nullptr, 0);
        }
    }

    /// Empty when there is no server, as where Xvfb is not installed.
    const std::string& name() const { return _name; }

    /// Runs an X client on this display.
    std::optional<std::string> run(const std::vector<std::string>& command) const {
        return desktop::run(command, {"PATH=/usr/bin:/bin", "DISPLAY=" + _name});
    }

private:
    pid_t _server = -1;
    std::string _name;
};

// Exactly status 1 from an exit of its own; a crash or a death by signal does not count.
bool failed(const Outcome& outcome) {
    return WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 1;
}

TEST_F(FailedStartTest, FromATerminalAStartThatFailsPrintsItsLineAndEndsWithoutTheDisplay) {
    const fs::path records = dataFolder / "records.sqlite";
    // The `DataFolder` is a temporary that is gone at the end of the statement, before the other
    // program opens the file.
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
    // The lock is held through all four rows, yet the first three must name their option: a bad
    // option is reported before the records come into play. The last row has no options and so
    // reaches the locked file.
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
    // Opening a named pipe can wait for a partner at its other end, so a start that opened this
    // one unchecked could hang; the deadline in `await` would then report it.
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
        // The start has to give up before it leaves a lock file behind.
        EXPECT_FALSE(fs::exists(data / "game.lock"));
        // Cleared away, so that the next row meets its own obstacle alone.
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
        // The signal comes at 300 ms, when the start should be waiting for the lock. An end by
        // that very signal before 1500 ms shows that the wait was cut short, as one that ran its
        // course would take 2 s.
        const Outcome outcome = start({}, Stderr::Terminal, LateSignal{signal, 300ms});
        EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == signal) << outcome.output;
        EXPECT_LT(outcome.took, 1500ms) << "rather than the 2 s that the start waits for the lock";
    }
}

TEST_F(FailedStartTest, StartedWithoutATerminalItAlsoShowsTheLineOnTheDisplay) {
    // The fake display closes the connection at once, so the attempt to show the box is counted
    // and the program can still end by itself.
    const Outcome outcome = start({"--bogus"}, Stderr::Pipe);
    EXPECT_TRUE(failed(outcome));
    EXPECT_THAT(outcome.output, StartsWith("quorvane: "));
    EXPECT_GT(outcome.displayConnections, 0) << "the player who started it from a menu sees no standard error";
}

TEST_F(FailedStartTest, AStartThatFailsSaysOnlyWhyWhateverItWouldHaveWarnedOf) {
    fs::create_directory(dataFolder);
    fs::permissions(dataFolder, fs::perms::all); // others may write to it, so it is refused
    const fs::path shared = temporary.path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(runtime / "quorvane");
    // The runtime folder itself stays private; it is this folder inside it that others may enter,
    // which is what the third row is about.
    fs::permissions(runtime / "quorvane", fs::perms::owner_all | fs::perms::others_exec);

    struct Case {
        const char* what;
        std::string runtimeFolder; // empty for unset
    };
    for (const Case& row : {
             Case{"no runtime folder", ""},
             Case{"a runtime folder that others may read", shared.string()},
             Case{"a link folder that others may enter", runtime.string()},
         }) {
        // Takes effect at the launch below. The empty value of the first row removes the variable
        // from the program's environment.
        variables["XDG_RUNTIME_DIR"] = row.runtimeFolder;
        for (const Stderr stderrTo : {Stderr::Terminal, Stderr::Pipe}) {
            SCOPED_TRACE(row.what);
            const Outcome outcome = start({}, stderrTo);
            EXPECT_TRUE(failed(outcome));
            EXPECT_THAT(outcome.output, StartsWith("quorvane: "));
            EXPECT_THAT(outcome.output, HasSubstr(dataFolder.string()));
            // One line means that the reason stands alone, with no warning about the runtime
            // folder beside it.
            EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        }
    }
}

TEST_F(FailedStartTest, AStartThatPlaysStillGivesItsWarnings) {
    fs::create_directory(runtime / "quorvane");
    fs::permissions(runtime / "quorvane", fs::perms::owner_all | fs::perms::others_exec);
    // SDL's offscreen and dummy drivers let the game run with neither a screen nor a sound device.
    variables["SDL_VIDEODRIVER"] = "offscreen";
    variables["SDL_AUDIODRIVER"] = "dummy";
    Started started = launch({}, Stderr::Pipe);
    const std::string warning = "[WARNING] App links are off: " + (runtime / "quorvane").string();
    std::string output = awaitOutput(started, warning, 60s);
    // Sent once the warning was seen or the patience ran out. The game is running by then and is
    // expected to quit in order with status 0, unlike a start that is still waiting, which dies of
    // the signal.
    kill(started.program, SIGTERM);
    const Outcome outcome = await(started);
    output += outcome.output;
    EXPECT_THAT(output, HasSubstr(warning));
    EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0) << output;
}

TEST_F(FailedStartTest, ASignalThatEndsTheGameEndsItsBoxToo) {
    // A silent display holds the box open, as it waits for an answer that does not come. That
    // gives the test time to send its signal while the box is up.
    display = std::make_unique<FakeDisplay>(/*isSilent=*/true);
    variables["DISPLAY"] = display->name();
    // Waits up to 20 s for a client to be there, or to be gone, and returns the state it ended
    // with; the caller compares that with what it wanted.
    const auto awaitWaiting = [&](bool isWaiting) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while ((display->waiting() > 0) != isWaiting && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        return display->waiting() > 0;
    };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        const Started started = launch({"--bogus"}, Stderr::Pipe);
        ASSERT_TRUE(awaitWaiting(true)) << "the box did not reach the display";

        kill(started.program, signal);
        int status = 0;
        EXPECT_EQ(waitpid(started.program, &status, 0), started.program);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // Judged by the connection, since the program's own end says nothing of another process
        // that may hold the box. It also clears the way for the next row, where a client left over
        // would pass for the new box.
        EXPECT_FALSE(awaitWaiting(false)) << "the box stayed on the display";
    }
}

TEST_F(FailedStartTest, WhereTheDisplayCannotDrawTheBoxTheGameShowsTheFailureInAWindowOfItsOwn) {
    // An X server with none of the core fonts that SDL's box needs, on a phone-sized screen.
    const VirtualDisplay bare({"-fp", "built-ins", "-screen", "0", "320x568x24"});
    if (bare.name().empty() || !bare.run({"xdotool", "version"})) {
        GTEST_SKIP() << "Xvfb and xdotool are needed to look at a real display";
    }
    variables["DISPLAY"] = bare.name();
    // Asks until the window's presence matches `isWanted`, for 20 s at most, and gives the first
    // window's number or an empty text. A search that fails counts as no window.
    const auto findWindow = [&](bool isWanted) {
        std::string window;
        for (const auto deadline = std::chrono::steady_clock::now() + 20s;
             std::chrono::steady_clock::now() < deadline;) {
            window = bare.run({"xdotool", "search", "--name", "^Quorvane$"}).value_or("");
            if (window.empty() != isWanted) {
                break;
            }
            std::this_thread::sleep_for(50ms);
        }
        return window.substr(0, window.find('\n'));
    };
    for (const int signal : {0, SIGTERM, SIGINT, SIGHUP}) { // none: a press of Return
        SCOPED_TRACE(signal == 0 ? "Return" : sigabbrev_np(signal));
        Started started = launch({"--bogus"}, Stderr::Pipe);
        const std::string window = findWindow(true);
        EXPECT_FALSE(window.empty()) << "the failure did not reach the screen";
        if (!window.empty()) {
            const std::string geometry = bare.run({"xdotool", "getwindowgeometry", "--shell", window}).value_or("");
            // Picks a value out of lines such as "WIDTH=320"; `stoi` stops at the line's end. A
            // missing name gives -1, which fails the checks for more than 0.
            const auto number = [&](const std::string& name) {
                const std::size_t at = geometry.find(name + "=");
                return at == std::string::npos ? -1 : std::stoi(geometry.substr(at + name.size() + 1));
            };
            // The limits are the size of the screen that the server was started with, so the
            // window has to fit on it.
            EXPECT_THAT(number("WIDTH"), testing::AllOf(testing::Gt(0), testing::Le(320))) << geometry;
            EXPECT_THAT(number("HEIGHT"), testing::AllOf(testing::Gt(0), testing::Le(568))) << geometry;
            if (signal == 0) {
                // The focus is set first, as no window manager runs on this server to give it to
                // the window, and the key goes where the focus is.
                bare.run({"xdotool", "windowfocus", window, "key", "Return"});
            } else {
                kill(started.program, signal);
            }
        }
        const Outcome outcome = await(started);
        EXPECT_THAT(outcome.output, StartsWith("quorvane: "));
        if (signal == 0) {
            EXPECT_TRUE(failed(outcome));
        } else {
            EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == signal) << outcome.status;
        }
        // Waits for the window to go, so that the next row's search cannot find this one.
        EXPECT_EQ(findWindow(false), "") << "the window stayed on the screen";
    }
}

} // namespace
} // namespace desktop
