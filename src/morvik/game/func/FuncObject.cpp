#include "morvik/game/func/FuncObject.h"

#include "morvik/game/func/FuncLoader.h"
#include "platform/core/Error.h"
#include "platform/core/TimeUnits.h"
#include "platform/host/Clock.h"
#include "platform/host/Host.h"

namespace morvik {

double FuncObject::apply(double duration) {
    if (!_func) {
        throw platform::Error("There is no function to apply.");
    }
    if (duration == UNTIMED) {
        _func(); // may destroy this object, so nothing of it is read afterwards
        return UNTIMED;
    }
    const platform::Clock& clock = platform::host().clock();
    const double start = clock.milliseconds();
    _func();
    return duration + (clock.milliseconds() - start) / platform::MILLISECONDS_PER_SECOND;
}

std::shared_ptr<IFuncLoader> FuncObject::getLoader(std::string debugMsg) const {
    return platform::create<FuncLoader>(std::move(debugMsg), _func);
}

bool FuncObject::destroy(bool /*validateDispose*/) {
    _func = nullptr;
    return true;
}

} // namespace morvik
