#pragma once

#include "desktop/FileDescriptor.h"
#include "desktop/web/LinkFolder.h"

#include <chrono>
#include <string>
#include <vector>

namespace desktop {

/// Carries an app link from a second start of the program to the game that is running, over the socket "links" in a
/// folder that only the user can enter. The receiving game is the one that holds the claim: a lock on that folder,
/// which the first start takes before anything slow, so that a start a moment later already finds it, and which the
/// kernel drops however the game ends. A start without a link hands over an empty one, which only brings the game
/// forward. The game answers each link that it takes to a start that can hear it, and a start that hands over waits
/// for that answer: should the game end first, the start takes the claim and plays. A bare datagram without a
/// sender's address, as older starts send, is taken all the same and not answered.
class AppLinkSocket {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::size_t MAX_LINK_SIZE = 16384;
    /// How long a second start waits for the running game to take its link.
    static constexpr std::chrono::seconds HANDOVER_WAIT{2};

    /// Whether the text has a scheme, no control characters, and a size that can be sent.
    static bool isLink(std::string_view text);

    /// Claims the folder and listens when no other game holds it. Without a folder, or where the socket cannot be
    /// made, app links are off, which it says once.
    explicit AppLinkSocket(LinkFolder folder);
    ~AppLinkSocket();

    AppLinkSocket(const AppLinkSocket&) = delete;
    AppLinkSocket& operator=(const AppLinkSocket&) = delete;

    /// Hands the link to the game that holds the claim, and returns true once that game has answered that it took
    /// it; an empty link only asks that game to come forward. False when this start holds the claim instead, having
    /// found none or outlived the game that held it, and is to play; also false while app links are off. An error
    /// when neither comes about before the deadline, for a second game could not receive the link either.
    bool send(const std::string& link, Clock::time_point deadline);
    bool send(const std::string& link) { return send(link, Clock::now() + HANDOVER_WAIT); }

    /// The links that have arrived, oldest first; it never waits. Links arrive from the claim on. An empty one is a
    /// start that brought none. What is no link is dropped, and a flood is taken a bounded part at a time.
    std::vector<std::string> receive();

    /// Stops listening and gives up the claim, for a game that reads no more links: a start from then on plays
    /// rather than hand its link to a game that is ending. App links are off from then on.
    void giveUp();

    bool isOn() const { return static_cast<bool>(_folder.descriptor); }

private:
    void tryToClaim();

    LinkFolder _folder; // whoever holds its lock is the receiver
    bool _isClaimed = false;
    FileDescriptor _socket;
};

} // namespace desktop
