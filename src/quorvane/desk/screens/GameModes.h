#pragma once

#include "morvik/data/renderers/SimpleListItemData.h"
#include "platform/core/Callback.h"

#include <memory>
#include <vector>

namespace morvik {
class IGameScreen;
}

namespace quorvane {

/// Makes the script of one mode, which binds itself to the screen.
using ScriptFactory = platform::Callback<void(morvik::IGameScreen& gameScreen)>;

/// The pages of the mode screen, the tutorial first. Each stores its `ScriptFactory`; its icon is a `FrameClip`.
std::vector<std::shared_ptr<morvik::SimpleListItemData>> createGameModes();

} // namespace quorvane
