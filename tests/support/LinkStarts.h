#pragma once

#include "desktop/FileDescriptor.h"
#include "desktop/web/AppLinkSocket.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

/// A second start of an older version: one datagram from a socket without an address, to the socket's path, and no
/// wait for an answer. False when nothing listens there.
inline bool sendAsOlderStart(const std::filesystem::path& folder, std::string_view message) {
    sockaddr_un address{.sun_family = AF_UNIX};
    (folder / "links").string().copy(address.sun_path, sizeof address.sun_path - 1);
    const FileDescriptor start(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    return connect(start.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           send(start.get(), message.data(), message.size(), MSG_NOSIGNAL) == std::ssize(message);
}

struct Handover {
    bool isHandedOver = false;
    std::vector<std::string> taken; // by the game meanwhile
    std::string failure;            // the start's error, if it had one
};

/// Hands the link over from a start in a thread of its own, while the game reads as its frame loop does.
inline Handover handOver(const std::filesystem::path& folder, const std::string& link, AppLinkSocket& game) {
    Handover handover;
    std::atomic<bool> isDone = false;
    std::jthread start([&] {
        try {
            handover.isHandedOver = AppLinkSocket(LinkFolder::open(folder)).send(link);
        } catch (const std::exception& error) {
            handover.failure = error.what();
        }
        isDone = true;
    });
    const auto read = [&] {
        for (std::string& taken : game.receive()) {
            handover.taken.push_back(std::move(taken));
        }
    };
    while (!isDone) {
        read();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    start.join();
    read();
    return handover;
}

} // namespace desktop
