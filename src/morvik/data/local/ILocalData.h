#pragma once

#include "morvik/data/local/IStorable.h"

#include <string>

namespace morvik {

/// A stored object that knows its own key, and whether its present state has been saved.
class ILocalData : public IStorable {
public:
    std::string classAliasName() const override = 0;
    virtual std::string key() const = 0;

    virtual bool hasSavedRevision() const = 0;
    virtual void setRevisionSaved() = 0;
    virtual void setRevisionUnsaved() = 0;
};

} // namespace morvik
