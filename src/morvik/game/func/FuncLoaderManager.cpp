#include "morvik/game/func/FuncLoaderManager.h"

#include "platform/stage/Runtime.h"

#include <utility>

namespace morvik {

FuncLoaderManager::FuncLoaderManager(std::vector<FuncLoaderPtr> loaders, double timeLimit)
    : GroupFuncLoader(std::move(loaders)) {
    if (platform::isGiven(timeLimit)) {
        GroupFuncLoader::setTimeLimit(timeLimit);
    }
}

double FuncLoaderManager::apply(double duration) {
    platform::runtime().nativeStage().addEventListener(platform::Event::ENTER_FRAME, this,
                                                       &FuncLoaderManager::runSlice);
    return duration;
}

void FuncLoaderManager::runSlice() {
    _sliceDuration = GroupFuncLoader::apply(0);
    if (isCompleted()) {
        destroy();
    }
}

bool FuncLoaderManager::destroy(bool validateDispose) {
    platform::runtime().nativeStage().removeEventListenersOf(*this);
    return GroupFuncLoader::destroy(validateDispose);
}

} // namespace morvik
