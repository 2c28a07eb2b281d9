#pragma once

#include "desktop/FileDescriptor.h"
#include "desktop/web/AppLinkSocket.h"

#include <filesystem>
#include <string>

namespace desktop {

/// Keeps the game to one a user and a data folder. A game holds the claim of the app links and a lock on its data
/// folder, which the kernel drops however the game ends; a start hands its link to the game that holds the first, and
/// plays only once it holds both. So two starts that see different runtime folders, or none where app links are off,
/// still make one game on one data folder.
class GameClaim {
public:
    GameClaim(LinkFolder links, std::filesystem::path dataFolder);

    /// True when this start is to play. False when it handed its link over, or found the game running on its data
    /// folder out of reach of app links, which it says; that is an error when it brought a link, which would be lost.
    /// It waits, all told, at most `AppLinkSocket::HANDOVER_WAIT`, for a game that is ending to let go.
    bool start(const std::string& link);

    AppLinkSocket& links() { return _links; }

private:
    AppLinkSocket _links;
    std::filesystem::path _dataFolder;
    FileDescriptor _dataLock;
};

} // namespace desktop
