#pragma once

#include "morvik/game/cycle/ICycle.h"

#include <memory>

namespace morvik {

/// Owns the cycles that are registered in it.
class IRegistry : public virtual platform::Object {
public:
    virtual bool isRegistered(const ICycle& item) const = 0;

    template <class T>
    std::shared_ptr<T> registerItem(std::shared_ptr<T> item) {
        registerCycle(item);
        return item;
    }

    virtual CyclePtr unregister(ICycle& item) = 0;

protected:
    virtual void registerCycle(CyclePtr item) = 0;
};

} // namespace morvik
