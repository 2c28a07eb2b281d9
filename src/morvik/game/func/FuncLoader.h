#pragma once

#include "morvik/game/func/FuncObject.h"
#include "morvik/game/func/IFuncLoader.h"
#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/core/Number.h"

#include <string>

namespace morvik {

class FuncLoader : public FuncObject, public IFuncLoader {
public:
    /// Whether a step logs its message when it runs.
    static inline platform::Global<bool> isDebugMode{false};

    /// A marker for a group's list: what follows it waits for the next slice.
    static const FuncLoaderPtr& BREAK();
    /// A share of one frame of the native stage.
    static double DEFAULT_TIME_LIMIT();

    FuncLoader(std::string debugMsg, Func func);

    /// At first it gives 0 until the step has run, then 1. While it gives less than 1, a group runs the step again.
    platform::Callback<double()> progressFunc;

    double progress() const override { return progressFunc ? progressFunc() : 1; }
    bool isCompleted() const override { return progress() >= 1; }

    /// When none was set, the first reading fixes the default.
    double timeLimit() const override;
    void setTimeLimit(double seconds) override { _timeLimit = seconds; }

    double apply(double duration = 0) override;
    bool destroy(bool validateDispose = false) override;

private:
    std::string _debugMsg;
    double _progress = 0;
    mutable double _timeLimit = platform::NOT_A_NUMBER;
};

} // namespace morvik
