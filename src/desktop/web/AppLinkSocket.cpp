#include "desktop/web/AppLinkSocket.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

namespace desktop {
namespace {

constexpr const char* SOCKET_NAME = "links";
// Far more than the system's queue holds, but a bound on what a flood can make one call read.
constexpr int MAX_MESSAGES_PER_RECEIVE = 64;
// How often a second start looks again whether the game listens, has answered, or has gone.
constexpr std::chrono::milliseconds HANDOVER_RETRY{5};

/// The socket's address through the folder's descriptor, which reaches the folder that was checked, however its path
/// has changed since, and is short however deep that path is.
sockaddr_un socketAddress(const FileDescriptor& folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format("/proc/self/fd/{}/{}", folder.get(), SOCKET_NAME).copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

FileDescriptor datagramSocket() {
    return FileDescriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

/// A socket with an address of its own, at which only the game can answer. None while no game listens.
FileDescriptor connectToGame(const FileDescriptor& folder) {
    FileDescriptor peer = datagramSocket();
    const sockaddr_un game = socketAddress(folder);
    const sa_family_t unnamed = AF_UNIX;
    // An address of the family alone asks for an abstract one that the system picks.
    const bool isConnected = peer &&
                             bind(peer.get(), reinterpret_cast<const sockaddr*>(&unnamed), sizeof unnamed) == 0 &&
                             connect(peer.get(), reinterpret_cast<const sockaddr*>(&game), sizeof game) == 0;
    return isConnected ? std::move(peer) : FileDescriptor();
}

bool isGone(int error) {
    return error != EAGAIN && error != EWOULDBLOCK && error != EINTR;
}

} // namespace

bool AppLinkSocket::isLink(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isOfScheme = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    const std::size_t colon = text.find(':');
    return colon != std::string_view::npos && text.size() <= MAX_LINK_SIZE && isLetter(text.front()) &&
           std::ranges::all_of(text.substr(0, colon), isOfScheme) &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

AppLinkSocket::AppLinkSocket(LinkFolder folder) : _folder(std::move(folder)) {
    if (!_folder.descriptor) {
        platform::writeLog("[WARNING] App links are off: " + _folder.failure);
    }
    tryToClaim();
}

AppLinkSocket::~AppLinkSocket() {
    giveUp();
}

bool AppLinkSocket::send(const std::string& link, Clock::time_point deadline) {
    FileDescriptor peer;
    bool isSent = false;
    for (tryToClaim(); isOn() && !_isClaimed; tryToClaim()) {
        if (!peer) {
            // None while the game that holds the claim binds its socket, and once it has ended.
            peer = connectToGame(_folder.descriptor);
            isSent = false;
        }
        if (peer && !isSent) {
            isSent = ::send(peer.get(), link.data(), link.size(), MSG_NOSIGNAL) == std::ssize(link);
            if (!isSent && isGone(errno)) {
                peer = FileDescriptor();
            }
        }
        if (peer && isSent) {
            std::array<char, 1> answer{};
            if (recv(peer.get(), answer.data(), answer.size(), 0) >= 0) {
                return true;
            }
            if (isGone(errno)) {
                peer = FileDescriptor();
            }
        }
        if (Clock::now() >= deadline) {
            throw platform::Error(fmt::format("The running game takes no app links: it {} within {} s.",
                                              !peer     ? "did not listen"
                                              : !isSent ? "had no room"
                                                        : "did not answer",
                                              HANDOVER_WAIT.count()));
        }
        // Wakes for room or for the answer; the claim is looked at again in any case, for a game that has gone.
        pollfd waiting{.fd = peer.get(), .events = static_cast<short>(isSent ? POLLIN : POLLOUT)};
        poll(&waiting, 1, static_cast<int>(HANDOVER_RETRY.count()));
    }
    return false;
}

std::vector<std::string> AppLinkSocket::receive() {
    std::vector<std::string> links;
    if (!_socket) {
        tryToClaim();
        return links;
    }
    // One byte more than a link may have, so that a longer message shows as such.
    std::array<char, MAX_LINK_SIZE + 1> buffer;
    for (int count = 0; count < MAX_MESSAGES_PER_RECEIVE; ++count) {
        sockaddr_un sender{};
        socklen_t senderSize = sizeof sender;
        const ssize_t size =
            recvfrom(_socket.get(), buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sender), &senderSize);
        if (size < 0) {
            if (errno == EINTR) {
                continue;
            }
            break; // nothing more waits
        }
        const std::string_view message(buffer.data(), static_cast<std::size_t>(size));
        if (message.empty() || isLink(message)) {
            links.emplace_back(message);
            // A sender with an address waits for this; one without is an older start, which does not.
            if (senderSize > sizeof(sa_family_t)) {
                sendto(_socket.get(), nullptr, 0, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&sender), senderSize);
            }
        }
    }
    return links;
}

void AppLinkSocket::giveUp() {
    if (_socket) {
        // While the claim is held, no other game has bound a socket of its own in this place.
        unlinkat(_folder.descriptor.get(), SOCKET_NAME, 0);
        _socket = FileDescriptor();
    }
    _folder.descriptor = FileDescriptor();
    _isClaimed = false;
}

void AppLinkSocket::tryToClaim() {
    if (!_isClaimed) {
        _isClaimed = isOn() && flock(_folder.descriptor.get(), LOCK_EX | LOCK_NB) == 0;
    }
    if (!_isClaimed || _socket) {
        return;
    }
    unlinkat(_folder.descriptor.get(), SOCKET_NAME, 0); // left behind by a game that was killed
    _socket = datagramSocket();
    const sockaddr_un address = socketAddress(_folder.descriptor);
    if (!_socket || bind(_socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        platform::writeLog(fmt::format("[WARNING] App links are off: cannot listen at {}: {}.",
                                       (_folder.path / SOCKET_NAME).string(), std::strerror(error)));
        _socket = FileDescriptor();
        giveUp();
    }
}

} // namespace desktop
