/*
 * Loads one movie at a time through the runtime's posted calls, so listeners added right after
 * loadBytes still hear the outcome. Each load or unload raises the generation, which makes a
 * finish still waiting from before do nothing.
 */
#include "platform/stage/MovieLoader.h"

#include "platform/stage/Movie.h"
#include "platform/stage/Runtime.h"

namespace platform {

void MovieLoader::loadBytes(ByteView file) {
    unloadAndStop();
    runtime().post(guarded(this, [this, file, generation = _generation] {
        if (generation == _generation) {
            finish(file);
        }
    }));
}

void MovieLoader::unloadAndStop() {
    ++_generation;
    if (_content) {
        std::exchange(_content, nullptr)->unload();
    }
}

void MovieLoader::finish(ByteView file) {
    try {
        _content = Movie::fromFile(file);
    } catch (const Error& error) {
        dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, error.what()));
        return;
    }
    dispatchEventWith(Event::COMPLETE);
}

} // namespace platform
