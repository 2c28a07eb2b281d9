#include "desktop/GameClaim.h"

#include "desktop/storage/DataFolder.h"
#include "desktop/storage/Files.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// How often a start looks again whether a game that is ending has let go of the data folder.
constexpr std::chrono::milliseconds DATA_FOLDER_RETRY{5};

} // namespace

GameClaim::GameClaim(LinkFolder links, const fs::path& dataFolder)
    : _links(std::move(links)), _dataFolder(dataFolder) {}

bool GameClaim::start(const std::string& link) {
    const auto deadline = AppLinkSocket::Clock::now() + AppLinkSocket::HANDOVER_WAIT;
    if (_links.send(link, deadline)) {
        return false;
    }
    try {
        _dataFolder.open();
        // Before the lock file is made, so that a start that is refused for what the folder holds touches nothing.
        DataFolder::check(_dataFolder);
        // Not the folder itself, which anyone who may read it could lock.
        _dataLock = _dataFolder.openFile(LOCK_FILE, O_RDONLY | O_CREAT);
    } catch (const NoRoom& error) {
        if (!_links.isOn()) {
            platform::writeLog(std::string("[WARNING] A second start may open a second game: ") + error.what());
        }
        return true; // the records play on where they can, and say so too
    }
    // A game that ends gives up the app links at once, but its data folder only once its records are closed.
    while (flock(_dataLock.get(), LOCK_EX | LOCK_NB) != 0) {
        if (AppLinkSocket::Clock::now() >= deadline) {
            const std::string runs = fmt::format("The game already runs on {}", _dataFolder.path().string());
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
