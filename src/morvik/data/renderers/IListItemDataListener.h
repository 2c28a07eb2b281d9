#pragma once

#include "platform/core/Object.h"

namespace morvik {

class IListItemData;

/// Draws a list again when one of its items changes after it was shown.
class IListItemDataListener : public virtual platform::Object {
public:
    virtual void onListItemDataUpdated(IListItemData& item) = 0;
};

} // namespace morvik
