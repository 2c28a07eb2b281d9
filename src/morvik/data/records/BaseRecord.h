#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class RecordGroup;
}

namespace morvik {

/// One key of a named group that survives a restart. A record keeps no copy of its value, so any number of
/// records may name the same key. Every write reaches the device before it returns, or throws.
///
/// A record is held by value or alone, so a default value factory or a setting that releases it frees it at once.
/// A read then gives what it has, and touches nothing more of the record.
class BaseRecord : public virtual platform::Object {
public:
    /// `name` is the group and `type` the key. A default of none means that the record has no default.
    BaseRecord(std::string_view name, std::string_view type, platform::Value defaultValue);
    BaseRecord(const BaseRecord&) = delete;
    BaseRecord& operator=(const BaseRecord&) = delete;
    ~BaseRecord() override = default;

    virtual bool hasRecord() const;

    /// The stored value, of whatever kind. A missing one is first set to the default, if there is one, and else
    /// reads as null. When the storage fails, the default.
    virtual platform::Value value();
    virtual void setValue(platform::Value value);
    /// For a write that must not stop its caller, such as on a full disk. The record logs its first failure that
    /// the storage has not logged already.
    void trySetValue(platform::Value value);

    /// The value as a number; the default when what is stored is no finite number.
    double number();

    virtual platform::Value defaultValue() const;
    /// An error while there is a factory.
    virtual void setDefaultValue(platform::Value value);

    /// Removes the key. The device learns of it with the group's next flush.
    virtual void clear();

    /// When set, makes a new default each time one is needed.
    platform::Callback<platform::Value()> defaultValueFactory;

protected:
    /// Whether the record has a default.
    virtual bool autoDefault() const;

private:
    std::shared_ptr<platform::RecordGroup> _record;
    std::string _name;
    std::string _type;
    platform::Value _defaultValue;
    bool _hasLoggedFailure = false;
};

} // namespace morvik
