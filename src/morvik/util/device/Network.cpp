/*
 * Watches an address through one shared monitor and passes each status on to the listener, with
 * alerts for the player where asked. A start shows the waiting alert and subscribes to the
 * monitor; success ends the watch, while a failure offers a retry or a cancel.
 */
#include "morvik/util/device/Network.h"

#include "morvik/display/GUIUtil.h"
#include "platform/kit/popup/Alert.h"
#include "platform/web/ReachabilityMonitor.h"

namespace morvik {
namespace {

platform::Global<std::shared_ptr<platform::ReachabilityMonitor>> sharedMonitor;

platform::ReachabilityMonitor& networkMonitor() {
    if (!*sharedMonitor) {
        sharedMonitor = platform::create<platform::ReachabilityMonitor>(*Network::MONITOR_ADDRESS);
    }
    return **sharedMonitor;
}

} // namespace

void Network::checkNetworkConnection() {
    if (_listener) {
        _listener->onNetworkAvailable();
    }
}

void Network::startNetworkConnection() {
    // A retry comes through here again, so the earlier alert and subscription must go first, or
    // they would pile up.
    stopNetworkConnection();
    if (_showAlert) {
        _alert = GUIUtil::createAlert("Accessing internet...", "Network Status",
                                      {{"Cancel", {this, &Network::stopNetworkConnection}}});
    }
    networkMonitor().addEventListener(platform::ReachabilityMonitor::STATUS, this, &Network::checkConnectionHandler);
    networkMonitor().start();
}

void Network::stopNetworkConnection() {
    networkMonitor().stop();
    closeAlert();
    networkMonitor().removeEventListenersOf(*this);
}

void Network::checkConnectionHandler() {
    if (networkMonitor().isAvailable()) {
        // The watch ends before the listener is told, so a listener that starts a new check does
        // not have it stopped on return.
        stopNetworkConnection();
        if (_listener) {
            _listener->onNetworkAvailable();
        }
        return;
    }
    // The waiting alert, or that of an earlier failure, makes way for the new one. The monitor is
    // not stopped here, so a later status can still report success.
    closeAlert();
    if (_showAlert) {
        _alert = GUIUtil::createAlert(
            "Please ensure the device's network / WIFI is active.", "Connection Failure",
            {{"Retry", {this, &Network::startNetworkConnection}}, {"Cancel", {this, &Network::stopNetworkConnection}}});
    }
    if (_listener) {
        _listener->onNetworkUnavailable();
    }
}

void Network::closeAlert() {
    if (_alert) {
        _alert->removeFromParent(true);
    }
    _alert = nullptr;
}

} // namespace morvik
