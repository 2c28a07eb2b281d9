#include "morvik/game/func/GroupFuncLoader.h"

#include "morvik/game/cycle/Lists.h"

#include <utility>

namespace morvik {

GroupFuncLoader::GroupFuncLoader(std::vector<FuncLoaderPtr> loaders) : FuncLoader("", {}) {
    progressFunc = [this] {
        return _loaders.empty() ? 1 : static_cast<double>(_next) / static_cast<double>(_loaders.size());
    };
    for (FuncLoaderPtr& loader : loaders) {
        addFuncLoader(std::move(loader));
    }
}

void GroupFuncLoader::setTimeLimit(double seconds) {
    if (seconds == timeLimit()) {
        return;
    }
    FuncLoader::setTimeLimit(seconds);
    for (const FuncLoaderPtr& loader : _loaders) {
        loader->setTimeLimit(seconds);
    }
}

void GroupFuncLoader::addFuncLoader(FuncLoaderPtr loader) {
    loader->setTimeLimit(timeLimit());
    _loaders.push_back(std::move(loader));
}

void GroupFuncLoader::addFuncObject(std::string debugMsg, const IFuncObject& obj) {
    addFuncLoader(obj.getLoader(std::move(debugMsg)));
}

void GroupFuncLoader::addFuncs(const std::string& debugMsg, const std::vector<std::shared_ptr<IFuncObject>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (auto loader = std::dynamic_pointer_cast<IFuncLoader>(list[i])) {
            addFuncLoader(std::move(loader));
        } else {
            addFuncObject(i == 0 ? debugMsg : "...", *list[i]);
        }
    }
}

double GroupFuncLoader::apply(double duration) {
    const platform::ReleaseScope scope;
    const double limit = timeLimit();
    while (_next < _loaders.size() && duration < limit) {
        if (_loaders[_next] == BREAK()) {
            ++_next;
            if (limit != platform::MAX_NUMBER) {
                break;
            }
        } else {
            IFuncLoader& step = *_loaders[_next];
            duration = step.apply(duration);
            if (!step.isCompleted()) {
                break;
            }
            ++_next;
        }
    }
    return duration;
}

bool GroupFuncLoader::destroy(bool validateDispose) {
    visitForward(_loaders, [validateDispose](IFuncLoader& step) { step.destroy(validateDispose); });
    _loaders.clear();
    return FuncLoader::destroy(validateDispose);
}

} // namespace morvik
