#pragma once

#include "platform/core/Object.h"

#include <memory>

namespace platform {

/// Makes the runtime an owner of a shared object that waits for the host, such as a sound that plays or a
/// request in flight, until `letGo` or the end of the run.
void keepAlive(Object& object);

/// Hands the runtime's share to the caller; none when it had none.
std::shared_ptr<Object> letGo(const Object& object);

} // namespace platform
