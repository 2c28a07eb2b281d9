/*
 * Builds a trigger from up to three callbacks: two are asked anew at each query, and the third
 * runs on `perform`, which does not check the conditions itself.
 */
#pragma once

#include "morvik/game/states/ITrigger.h"
#include "platform/core/Callback.h"

namespace morvik {

class BaseTrigger : public ITrigger {
public:
    using Condition = platform::Callback<bool()>;

    static bool alwaysTrue() { return true; }
    // Has to be passed explicitly to block a trigger, because leaving the condition out has the
    // effect of `alwaysTrue`.
    static bool alwaysFalse() { return false; }

    /// A missing condition holds, and a missing action does nothing.
    explicit BaseTrigger(Condition isTriggeredFunc = {}, Condition isConditionValidFunc = {},
                         platform::Callback<void()> performFunc = {});

    bool isTriggered() const override { return !_isTriggeredFunc || _isTriggeredFunc(); }
    bool isConditionValid() const override { return !_isConditionValidFunc || _isConditionValidFunc(); }
    void perform() override;
    bool destroy(bool validateDispose = false) override;

private:
    Condition _isTriggeredFunc;
    Condition _isConditionValidFunc;
    platform::Callback<void()> _performFunc;
};

} // namespace morvik
