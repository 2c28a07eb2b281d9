#pragma once

#include "morvik/game/cycle/IBasicCycle.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace morvik {

/// The base of every single cycle.
class LeafCycle : public virtual IBasicCycle {
public:
    /// The type of the reset that `init` performs.
    static constexpr std::string_view INIT_CYCLE = "INIT_CYCLE";
    static constexpr std::string_view INACTIVATE_CYCLE = "INACTIVATE_CYCLE";

    bool isInited() const final { return _isInited; }
    bool isDisposed() const final { return _isDisposed; }
    bool isDestroy() const { return _isDestroy; }

    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) override { _isActivated = isActivated; }

    IRegistry* registry() const override { return _registry.get(); }
    /// An error while the cycle has a registry, unless the new one is none.
    void setRegistry(IRegistry* registry) override;

    bool canRecycle() const override { return _canRecycle; }
    const std::string& recycleKey() const override { return _recycleKey; }
    platform::Object* recycleBin() const override { return _recycleBin.get(); }
    void setRecycle(std::string_view key, platform::Object* recycleBin = nullptr) override;
    void setRecycleByClassName(const platform::Object& item, platform::Object* recycleBin = nullptr) override;

    /// Runs once, and captures the activation that every `reset` restores.
    void init() override;
    void reset(std::string_view type = {}) override;
    bool update() override { return true; }
    void dispose() override;
    bool destroy(bool validateDispose = false) override;

protected:
    bool defaultActivated() const { return _defaultActivated; }
    void setDisposed(bool isDisposed) { _isDisposed = isDisposed; }

private:
    bool _isInited = false;
    bool _isActivated = true;
    bool _defaultActivated = true;
    bool _isDisposed = false;
    bool _isDestroy = false;
    bool _canRecycle = false;
    std::string _recycleKey;
    platform::Ref<platform::Object> _recycleBin;
    platform::Ref<IRegistry> _registry;
};

} // namespace morvik
