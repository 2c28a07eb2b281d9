#pragma once

#include "desktop/FileDescriptor.h"
#include "desktop/storage/OwnFolder.h"
#include "desktop/web/AppLinkSocket.h"

#include <filesystem>
#include <string>

namespace desktop {

/// Keeps the game to one a user and a data folder. A game holds the claim of the app links and a lock on a file in
/// its data folder that only the user can open, which the kernel drops however the game ends; a start hands its
/// link to the game that holds the first, and plays only once it holds both. So two starts that see different
/// runtime folders, or none where app links are off, still make one game on one data folder.
class GameClaim {
public:
    /// Held locked by the game that runs on the data folder.
    static constexpr std::string_view LOCK_FILE = "game.lock";

    GameClaim(LinkFolder links, const std::filesystem::path& dataFolder);

    /// True when this start is to play. False when it handed its link over, or found the game running on its data
    /// folder out of reach of app links, which it says; that is an error when it brought a link, which would be lost.
    /// It waits, all told, at most `AppLinkSocket::HANDOVER_WAIT`, for a game that is ending to let go.
    ///
    /// A data folder that is another user's, or that others may write to, is an error in one line, and nothing in it
    /// is touched; so is a lock file that is a symbolic link or another user's, and what the records or the key store
    /// would refuse (`DataFolder::check`). Where there is no room to make the folder, the start plays all the same, and
    /// says so where app links are off, as then a second game may start.
    bool start(const std::string& link);

    AppLinkSocket& links() { return _links; }
    /// The data folder as the start opened it, to keep the records in. Not open when there was no room to make it.
    OwnFolder takeDataFolder() { return std::move(_dataFolder); }

private:
    AppLinkSocket _links;
    OwnFolder _dataFolder;
    FileDescriptor _dataLock;
};

} // namespace desktop
