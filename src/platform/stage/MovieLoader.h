#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/EventDispatcher.h"

#include <memory>

namespace platform {

class Movie;

/// Turns bytes into a movie in a later turn of the loop, and then dispatches "complete" or an "ioError" `ErrorEvent`.
class MovieLoader : public EventDispatcher {
public:
    /// The bytes must outlive the movie.
    void loadBytes(ByteView file);

    /// None until loaded.
    const std::shared_ptr<Movie>& content() const { return _content; }

    /// Unloads the movie, or gives up loading it.
    void unloadAndStop();

private:
    void finish(ByteView file);

    std::shared_ptr<Movie> _content;
    int _generation = 0; // tells a load that was given up from the one that is wanted
};

} // namespace platform
