#pragma once

#include "platform/host/ScreenMetrics.h"

namespace platform {

class Audio;
class Browser;
class Clipboard;
class Clock;
class Controllers;
class Extensions;
class FileSaver;
class ImageCodec;
class KeyStore;
class Random;
class RecordStorage;
class Renderer;
class TextEntry;
class UniqueIds;
class WebTransport;
struct DeviceFacts;

/// Everything outside the game, as narrow interfaces. The desktop is one host and the tests have another.
class Host {
public:
    virtual ~Host() = default;

    virtual ScreenMetrics screen() const = 0;
    virtual Clock& clock() = 0;
    virtual Random& random() = 0;
    virtual Renderer& renderer() = 0;
    virtual ImageCodec& imageCodec() = 0;
    virtual Audio& audio() = 0;

    virtual const DeviceFacts& device() const = 0;
    virtual UniqueIds& uniqueIds() = 0;
    virtual Controllers& controllers() = 0;
    virtual TextEntry& textEntry() = 0;
    virtual Clipboard& clipboard() = 0;

    virtual RecordStorage& recordStorage() = 0;
    virtual KeyStore& keyStore() = 0;
    virtual FileSaver& fileSaver() = 0;

    virtual WebTransport& web() = 0;
    virtual Browser& browser() = 0;
    virtual Extensions& extensions() = 0;
};

/// The host of the running application.
Host& host();

/// The host's next random number, in [0, 1).
double randomNumber();

} // namespace platform
