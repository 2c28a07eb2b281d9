#pragma once

#include "morvik/game/func/IFuncObject.h"

#include <functional>
#include <memory>
#include <utility>

namespace morvik {

class FuncObject : public virtual IFuncObject {
public:
    explicit FuncObject(Func func) : _func(std::move(func)) {}

    template <class Function, class First, class... Rest>
    FuncObject(Function func, First first, Rest... rest)
        : FuncObject(std::bind_front(std::move(func), std::move(first), std::move(rest)...)) {}

    template <class... FuncAndArgs>
    static std::shared_ptr<FuncObject> createFuncObject(FuncAndArgs... funcAndArgs) {
        return platform::create<FuncObject>(std::move(funcAndArgs)...);
    }

    /// The `apply` of a new stored call, as a callable.
    template <class... FuncAndArgs>
    static auto getApplyFunc(FuncAndArgs... funcAndArgs) {
        return
            [call = createFuncObject(std::move(funcAndArgs)...)](double duration = 0) { return call->apply(duration); };
    }

    const Func& func() const override { return _func; }
    double apply(double duration = 0) override;
    std::shared_ptr<IFuncLoader> getLoader(std::string debugMsg) const override;
    bool destroy(bool validateDispose = false) override;

private:
    Func _func;
};

} // namespace morvik
