#include "desktop/web/AppLinkSocket.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <thread>

namespace desktop {
namespace {

// Far more than the system's queue holds, but a bound on what a flood can make one call read.
constexpr int MAX_MESSAGES_PER_RECEIVE = 64;
// How often a second start looks again whether the game that holds the claim listens yet.
constexpr std::chrono::milliseconds LISTEN_RETRY{5};

FileDescriptor openPrivateFolder(const std::filesystem::path& path) {
    mkdir(path.c_str(), S_IRWXU);
    FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat facts {};
    const bool isPrivate = folder && fstat(folder.get(), &facts) == 0 && facts.st_uid == geteuid() &&
                           (facts.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    return isPrivate ? std::move(folder) : FileDescriptor();
}

/// A datagram socket, bound or connected to `path` by `attach`.
FileDescriptor attachSocket(const std::string& path, int (*attach)(int, const sockaddr*, socklen_t)) {
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    FileDescriptor attached(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const bool isAttached =
        attached && attach(attached.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    return isAttached ? std::move(attached) : FileDescriptor();
}

/// False when the peer has ended before it took the link. While its queue is full, waits for room until the deadline.
bool sendBefore(const FileDescriptor& peer, const std::string& link, std::chrono::steady_clock::time_point deadline) {
    while (::send(peer.get(), link.data(), link.size(), MSG_NOSIGNAL) != std::ssize(link)) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return false;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            throw platform::Error("The running game takes no app links: its queue stayed full for " +
                                  std::to_string(AppLinkSocket::HANDOVER_WAIT.count()) + " s.");
        }
        pollfd room{.fd = peer.get(), .events = POLLOUT};
        poll(&room, 1, static_cast<int>(left.count()));
    }
    return true;
}

} // namespace

std::filesystem::path AppLinkSocket::defaultFolder() {
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR"); folder != nullptr && *folder == '/') {
        return std::filesystem::path(folder) / "quorvane";
    }
    return "/tmp/quorvane-" + std::to_string(geteuid());
}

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

AppLinkSocket::AppLinkSocket(const std::filesystem::path& folder) : _socketPath(folder / "links") {
    if (_socketPath.size() < sizeof(sockaddr_un::sun_path)) {
        _folder = openPrivateFolder(folder);
    }
    if (!_folder) {
        platform::logLine("[WARNING] App links are off, for want of a private folder at", folder.string());
    }
    tryToClaim();
}

AppLinkSocket::~AppLinkSocket() {
    if (_socket) {
        unlink(_socketPath.c_str());
    }
}

bool AppLinkSocket::send(const std::string& link) {
    const auto deadline = std::chrono::steady_clock::now() + HANDOVER_WAIT;
    for (tryToClaim(); _folder && !_isClaimed; tryToClaim()) {
        // The game that holds the claim refuses while it binds its socket, and once it has ended.
        if (const FileDescriptor peer = attachSocket(_socketPath, connect); peer && sendBefore(peer, link, deadline)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw platform::Error("The running game takes no app links: it did not listen within " +
                                  std::to_string(HANDOVER_WAIT.count()) + " s.");
        }
        std::this_thread::sleep_for(LISTEN_RETRY);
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
        const ssize_t size = recv(_socket.get(), buffer.data(), buffer.size(), 0);
        if (size < 0) {
            if (errno == EINTR) {
                continue;
            }
            break; // nothing more waits
        }
        const std::string_view message(buffer.data(), static_cast<std::size_t>(size));
        if (message.empty() || isLink(message)) {
            links.emplace_back(message);
        }
    }
    return links;
}

void AppLinkSocket::tryToClaim() {
    if (!_isClaimed) {
        _isClaimed = _folder && flock(_folder.get(), LOCK_EX | LOCK_NB) == 0;
    }
    if (_isClaimed && !_socket) {
        unlink(_socketPath.c_str()); // left behind by a game that was killed
        _socket = attachSocket(_socketPath, bind);
        chmod(_socketPath.c_str(), S_IRUSR | S_IWUSR);
    }
}

} // namespace desktop
