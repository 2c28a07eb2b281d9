#pragma once

#include "desktop/FileDescriptor.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// Carries an app link from a second start of the program to the game that is running, over a local socket in a
/// folder that only the user can enter. The receiving game is the one that holds the claim: a lock on that folder,
/// which the first start takes before anything slow, so that a start a moment later already finds it, and which the
/// kernel drops however the game ends. A start without a link hands over an empty one, which only brings the game
/// forward, so that there is one game a desktop. Of several games, in folders of their own or from before the claim,
/// the oldest receives; when it ends, another takes over.
class AppLinkSocket {
public:
    static constexpr std::size_t MAX_LINK_SIZE = 16384;
    /// How long a second start waits for the running game to listen, and for room while its queue is full.
    static constexpr std::chrono::seconds HANDOVER_WAIT{2};

    static std::filesystem::path defaultFolder();

    /// Whether the text has a scheme, no control characters, and a size that can be sent.
    static bool isLink(std::string_view text);

    /// Makes the folder where it is missing, and claims it and listens when no other game holds it. A folder that
    /// is not the user's alone is left unused, with a warning.
    explicit AppLinkSocket(const std::filesystem::path& folder);
    ~AppLinkSocket();

    /// Hands the link to the game that holds the claim; an empty one only asks that game to come forward. False
    /// when this start holds the claim instead, having found none or outlived the one that held it, and is to play;
    /// also false without a private folder. It waits while the game is not listening yet or its queue is full; one
    /// that does neither within `HANDOVER_WAIT` is an error, for a second game could not receive the link either.
    bool send(const std::string& link);

    /// The links that have arrived, oldest first; it never waits. Links arrive from the claim on. An empty one is a
    /// start that brought none. What is no link is dropped, and a flood is taken a bounded part at a time.
    std::vector<std::string> receive();

private:
    void tryToClaim();

    std::string _socketPath;
    FileDescriptor _folder; // whoever holds its lock is the receiver
    bool _isClaimed = false;
    FileDescriptor _socket;
};

} // namespace desktop
