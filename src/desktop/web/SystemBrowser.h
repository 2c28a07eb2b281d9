#pragma once

#include "platform/host/Browser.h"

#include <sys/types.h>

#include <vector>

namespace desktop {

/// Hands an address to the desktop's opener, as its one argument.
class SystemBrowser : public platform::Browser {
public:
    explicit SystemBrowser(std::string opener = "xdg-open") : _opener(std::move(opener)) {}

    /// Waits a moment for the opener to fail. One that still runs after that has become the browser.
    bool open(const std::string& address) override;

private:
    std::string _opener;
    std::vector<pid_t> _running;
};

} // namespace desktop
