#pragma once

#include "morvik/game/cycle/LeafCycle.h"
#include "morvik/game/properties/IProperty.h"

#include <string>
#include <utility>
#include <vector>

namespace morvik {

/// The side of a property that does not depend on the type of its value: the text and the binders.
class BoundProperty : public LeafCycle, public virtual IProperty {
public:
    bool hasChanged() const final { return _hasChanged; }
    void setChanged(bool hasChanged) final { _hasChanged = hasChanged; }

    // A new prefix, suffix or function shows with the next change of the value.
    const std::string& prefix() const { return _prefix; }
    void setPrefix(std::string prefix) { _prefix = std::move(prefix); }
    const std::string& suffix() const { return _suffix; }
    void setSuffix(std::string suffix) { _suffix = std::move(suffix); }
    /// With none, `defaultToStringFunc` is used.
    void setToStringFunc(ToStringFunc func) override { _toStringFunc = std::move(func); }

    virtual std::string defaultToStringFunc() const = 0;
    std::string toString() const override;

    void addBinder(BinderPtr binder) override;
    void removeBinder(const IBinder& binder) override;
    void removeAllBinders() override { _binders.clear(); }
    void refreshBinders() override;

    bool update() override;
    void dispose() override;
    bool destroy(bool validateDispose = false) override;

protected:
    /// The first step of an update, for a value that moves by itself.
    virtual void updateValues() {}
    /// Makes the value the old value.
    virtual void commitValue() = 0;

private:
    bool _hasChanged = false;
    std::string _prefix;
    std::string _suffix;
    ToStringFunc _toStringFunc;
    std::vector<BinderPtr> _binders;
};

} // namespace morvik
