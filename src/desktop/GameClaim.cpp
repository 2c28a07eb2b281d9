#include "desktop/GameClaim.h"

#include "desktop/storage/Files.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// How often a start looks again whether a game that is ending has let go of the data folder.
constexpr std::chrono::milliseconds DATA_FOLDER_RETRY{5};

/// The data folder, made where there is room, when the user alone can write to it. Else none and why, as a sentence.
FileDescriptor openDataFolder(const fs::path& folder, std::string& failure) {
    try {
        prepareFolder(folder);
    } catch (const platform::Error& error) {
        failure = error.what(); // the records say so too, and play on where they can
        return FileDescriptor();
    }
    FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat facts {};
    if (!opened || fstat(opened.get(), &facts) != 0) {
        failure = fmt::format("Cannot open {}: {}.", folder.string(), std::strerror(errno));
        return FileDescriptor();
    }
    if (facts.st_uid != geteuid() || (facts.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        failure = fmt::format("Others may write to {}.", folder.string());
        return FileDescriptor();
    }
    return opened;
}

} // namespace

GameClaim::GameClaim(LinkFolder links, fs::path dataFolder)
    : _links(std::move(links)), _dataFolder(std::move(dataFolder)) {}

bool GameClaim::start(const std::string& link) {
    const auto deadline = AppLinkSocket::Clock::now() + AppLinkSocket::HANDOVER_WAIT;
    if (_links.send(link, deadline)) {
        return false;
    }
    std::string failure;
    _dataLock = openDataFolder(_dataFolder, failure);
    if (!_dataLock) {
        if (!_links.isOn()) {
            platform::writeLog("[WARNING] A second start may open a second game: " + failure);
        }
        return true;
    }
    // A game that ends gives up the app links at once, but its data folder only once its records are closed.
    while (flock(_dataLock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (AppLinkSocket::Clock::now() >= deadline) {
            const std::string runs = fmt::format("The game already runs on {}", _dataFolder.string());
            if (!link.empty()) {
                throw platform::Error(runs + ", out of reach of app links: the link was not handed over.");
            }
            platform::writeLog(runs + ".");
            return false;
        }
        std::this_thread::sleep_for(DATA_FOLDER_RETRY);
    }
    return true;
}

} // namespace desktop
