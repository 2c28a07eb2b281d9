#pragma once

#include "morvik/display/components/notification/INotification.h"
#include "platform/kit/buttons/Button.h"

namespace morvik {

/// The standard toast: a message with an optional icon. Taps pass through it unless it is made touchable.
class Notification : public platform::Button, public INotification {
public:
    static inline platform::Global<platform::StyleProvider<Notification>> globalStyleProvider;

    explicit Notification(std::string_view message, platform::DisplayObjectPtr icon = nullptr, bool touchable = false);

protected:
    const platform::StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
};

} // namespace morvik
