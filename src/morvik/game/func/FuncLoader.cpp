#include "morvik/game/func/FuncLoader.h"

#include "platform/core/Log.h"
#include "platform/stage/Runtime.h"

#include <utility>

namespace morvik {

namespace {

constexpr double LOADING_SHARE_OF_FRAME = 0.3;

platform::Global<FuncLoaderPtr> breakMarker;

} // namespace

const FuncLoaderPtr& FuncLoader::BREAK() {
    if (!*breakMarker) {
        breakMarker = platform::create<FuncLoader>("", Func());
    }
    return *breakMarker;
}

double FuncLoader::DEFAULT_TIME_LIMIT() {
    return LOADING_SHARE_OF_FRAME / platform::runtime().nativeStage().frameRate();
}

FuncLoader::FuncLoader(std::string debugMsg, Func func)
    : FuncObject(std::move(func)), progressFunc([this] { return _progress; }), _debugMsg(std::move(debugMsg)) {}

double FuncLoader::timeLimit() const {
    if (!platform::isGiven(_timeLimit)) {
        _timeLimit = DEFAULT_TIME_LIMIT();
    }
    return _timeLimit;
}

double FuncLoader::apply(double duration) {
    const platform::ReleaseScope scope;
    if (*isDebugMode && !_debugMsg.empty()) {
        platform::logLine("[Morvik] Script Loading...", _debugMsg, "...");
    }
    duration = FuncObject::apply(duration);
    _progress = 1;
    return duration;
}

bool FuncLoader::destroy(bool validateDispose) {
    progressFunc = nullptr;
    return FuncObject::destroy(validateDispose);
}

} // namespace morvik
