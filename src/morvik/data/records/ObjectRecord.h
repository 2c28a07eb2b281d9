#pragma once

#include "platform/core/Value.h"

#include <memory>
#include <string_view>

namespace platform {
class RecordGroup;
}

namespace morvik {

/// A whole named group, used as a property bag that survives a restart. A group that cannot be read is cleared
/// by the first `hasProperty` or `getProperty`.
class ObjectRecord {
public:
    /// Every character of `name` but ASCII letters, digits, "-", "_" and "/" becomes "_".
    explicit ObjectRecord(std::string_view name);
    ObjectRecord(const ObjectRecord&) = delete;
    ObjectRecord& operator=(const ObjectRecord&) = delete;
    virtual ~ObjectRecord() = default;

    /// Whether the group holds anything.
    virtual bool hasRecord() const;

    virtual bool hasProperty(std::string_view propertyName);
    /// A missing property is first set to `defaultValue`, even to null.
    virtual platform::Value getProperty(std::string_view propertyName, platform::Value defaultValue);
    /// Reaches the device before it returns, or throws.
    virtual void setProperty(std::string_view propertyName, platform::Value value);
    /// The device learns of it with the group's next flush.
    virtual void removeProperty(std::string_view propertyName);

    /// Empties the group, on the device too.
    virtual void clear();

protected:
    virtual platform::Value::Map& data() const;

private:
    platform::RecordGroup& group() const;
    bool readOrClear();

    std::shared_ptr<platform::RecordGroup> _record; // none when the storage refused the name
};

} // namespace morvik
