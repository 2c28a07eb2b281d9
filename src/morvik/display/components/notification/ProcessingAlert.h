#pragma once

#include <memory>

namespace platform {
class Alert;
}

namespace morvik {

/// Holds the one alert that is on screen while something runs in the background, and counts the seconds down
/// in its message.
class ProcessingAlert {
public:
    ProcessingAlert() = delete;

    /// Takes over an alert that is already shown, closing the one before it. It closes a second after its count
    /// has reached 0; with a `countdown` of 0 it shows no count and stays until `close`.
    static void show(const std::shared_ptr<platform::Alert>& alert, unsigned countdown = 30);
    static void close();
};

} // namespace morvik
