#pragma once

#include "morvik/util/device/INetworkListener.h"
#include "platform/core/Global.h"
#include "platform/core/Ref.h"

#include <string>

namespace platform {
class Alert;
}

namespace morvik {

/// Tells a listener whether the network can be used. The plain check takes that for granted; a subclass that
/// wants to know starts the monitor, which all checks share.
class Network : public virtual platform::Object {
public:
    /// The public address that the monitor watches; read when it is first started.
    static inline platform::Global<std::string> MONITOR_ADDRESS{"https://example.com/"};

    /// With `showAlert`, the player sees the monitor's wait and its failures.
    explicit Network(bool showAlert = false, INetworkListener* listener = nullptr)
        : _listener(listener), _showAlert(showAlert) {}

    /// Reports the network as available, at once.
    void checkNetworkConnection();

protected:
    /// The monitor runs until the address answers or it is stopped.
    void startNetworkConnection();
    void stopNetworkConnection();
    void checkConnectionHandler();

private:
    void closeAlert();

    platform::Ref<INetworkListener> _listener;
    platform::Ref<platform::Alert> _alert;
    bool _showAlert;
};

} // namespace morvik
