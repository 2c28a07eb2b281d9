#pragma once

#include "platform/host/DeviceFacts.h"
#include "platform/host/Host.h"
#include "support/FakeDevices.h"
#include "support/MemoryStorage.h"
#include "support/RecordingAudio.h"
#include "support/RecordingRenderer.h"
#include "support/ScriptedControllers.h"
#include "support/ScriptedExtensions.h"
#include "support/ScriptedWeb.h"

#include <memory>
#include <string>

namespace desktop {
class DataFolder;
}

namespace platform {

struct TestHostOptions {
    ScreenMetrics screen;
    std::uint64_t seed = 1;
    /// Decodes pictures and can draw real pixels. Without it, a PNG decodes to its size and no pixels.
    bool hasRealGraphics = false;
    /// When given, the records and the key store are the desktop's, in this folder.
    std::string dataFolder;
};

/// A host on which nothing happens by itself and everything can be looked at. It can serve one runtime after
/// another, and keeps what they stored.
class TestHost : public Host {
public:
    explicit TestHost(const TestHostOptions& options = {});
    ~TestHost() override;

    ScreenMetrics screen() const override { return screenMetrics; }
    ManualClock& clock() override { return _clock; }
    SeededRandom& random() override { return _random; }
    RecordingRenderer& renderer() override { return _renderer; }
    ImageCodec& imageCodec() override { return *_imageCodec; }
    RecordingAudio& audio() override { return _audio; }

    const DeviceFacts& device() const override { return deviceFacts; }
    UniqueIds& uniqueIds() override { return _uniqueIds; }
    ScriptedControllers& controllers() override { return _controllers; }
    FakeTextEntry& textEntry() override { return _textEntry; }
    FakeClipboard& clipboard() override { return _clipboard; }

    RecordStorage& recordStorage() override;
    KeyStore& keyStore() override;
    FakeFileSaver& fileSaver() override { return _fileSaver; }

    WebTransport& web() override { return realWeb != nullptr ? *realWeb : peer; }
    FakeBrowser& browser() override { return _browser; }
    ScriptedExtensions& extensions() override { return _extensions; }

    /// Delivers what is due between two frames: the ends of sounds and the scripted replies. With a data folder, also
    /// writes what its records turned away once they take writes again, as the desktop host does.
    void poll();

    /// A change reaches the next runtime.
    ScreenMetrics screenMetrics;
    DeviceFacts deviceFacts;
    MemoryStorage records;
    MemoryKeyStore secrets;
    ScriptedWeb peer;
    /// Takes the place of `peer`. The test polls it, and keeps it until the runtime has ended.
    WebTransport* realWeb = nullptr;

private:
    ManualClock _clock;
    SeededRandom _random;
    RecordingRenderer _renderer;
    std::unique_ptr<ImageCodec> _imageCodec;
    RecordingAudio _audio{_clock};
    CountingIds _uniqueIds;
    ScriptedControllers _controllers;
    FakeTextEntry _textEntry;
    FakeClipboard _clipboard;
    std::unique_ptr<desktop::DataFolder> _dataFolder;
    FakeFileSaver _fileSaver;
    FakeBrowser _browser;
    ScriptedExtensions _extensions;
};

} // namespace platform
