#pragma once

#include "desktop/FileDescriptor.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// Carries an app link from a second start of the program to the game that is running, over a local socket in a
/// folder that only the user can enter. Of several games the oldest receives; when it ends, another takes over.
class AppLinkSocket {
public:
    static constexpr std::size_t MAX_LINK_SIZE = 16384;
    /// How long a second start waits for room while the running game's queue is full.
    static constexpr std::chrono::seconds HANDOVER_WAIT{2};

    static std::filesystem::path defaultFolder();

    /// Whether the text has a scheme, no control characters, and a size that can be sent.
    static bool isLink(std::string_view text);

    /// Makes the folder where it is missing. One that is not the user's alone is left unused, with a warning.
    explicit AppLinkSocket(const std::filesystem::path& folder);
    ~AppLinkSocket();

    /// False when no game is receiving. While its queue is full, it waits for room; a game that makes none within
    /// `HANDOVER_WAIT` is an error, for a second game could not receive the link either.
    bool send(const std::string& link) const;

    /// The links that have arrived, oldest first; it never waits. Links arrive from the first call on. What is no
    /// link is dropped, and a flood is taken a bounded part at a time.
    std::vector<std::string> receive();

private:
    void tryToListen();

    std::string _socketPath;
    FileDescriptor _folder; // whoever holds its lock is the receiver
    FileDescriptor _socket;
};

} // namespace desktop
