#pragma once

namespace platform {
class Event;
}

namespace morvik {

/// Follows a world's creation. It is normally the world's own subclass, which may therefore hand itself to
/// the world's constructor; any other listener must outlive the world.
class IWorldListener {
public:
    virtual ~IWorldListener() = default;

    /// Nothing of the display engine exists yet.
    virtual void onWorldCreationStart() = 0;
    /// The navigator exists.
    virtual void onWorldCreationCompleted() = 0;
    /// An error has escaped a handler; the event's data is its message.
    virtual void catchErrorHandler(platform::Event& event) = 0;
};

} // namespace morvik
