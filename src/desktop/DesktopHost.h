#pragma once

#include "desktop/audio/SdlAudio.h"
#include "desktop/input/SdlClipboard.h"
#include "desktop/input/SdlControllers.h"
#include "desktop/input/SdlTextEntry.h"
#include "desktop/storage/DataFolder.h"
#include "desktop/system/RandomIds.h"
#include "desktop/system/SystemClock.h"
#include "desktop/system/SystemRandom.h"
#include "desktop/video/SdlImageCodec.h"
#include "desktop/video/SdlRenderer.h"
#include "desktop/video/Window.h"
#include "desktop/web/CurlTransport.h"
#include "desktop/web/SystemBrowser.h"
#include "platform/host/DeviceFacts.h"
#include "platform/host/Extensions.h"
#include "platform/host/Host.h"

namespace desktop {

struct Options;

/// The host on a desktop: a window, a sound device, a data folder and the network.
class DesktopHost : public platform::Host {
public:
    /// An error when the data folder, the display or the renderer cannot be used.
    DesktopHost(const Options& options, OwnFolder dataFolder, const platform::AppDescriptor& application);
    /// On the data folder that the options name.
    DesktopHost(const Options& options, const platform::AppDescriptor& application);

    platform::ScreenMetrics screen() const override { return _screen; }
    platform::Clock& clock() override { return _clock; }
    platform::Random& random() override { return _random; }
    platform::Renderer& renderer() override { return _renderer; }
    platform::ImageCodec& imageCodec() override { return _imageCodec; }
    SdlAudio& audio() override { return _audio; }

    const platform::DeviceFacts& device() const override { return _device; }
    platform::UniqueIds& uniqueIds() override { return _uniqueIds; }
    SdlControllers& controllers() override { return _controllers; }
    platform::TextEntry& textEntry() override { return _textEntry; }
    platform::Clipboard& clipboard() override { return _clipboard; }

    platform::RecordStorage& recordStorage() override { return _dataFolder.records(); }
    platform::KeyStore& keyStore() override { return _dataFolder.keyStore(); }
    platform::FileSaver& fileSaver() override { return _dataFolder; }

    CurlTransport& web() override { return _web; }
    platform::Browser& browser() override { return _browser; }
    platform::Extensions& extensions() override { return _extensions; }

    Window& window() { return _window; }

    /// Delivers what is due between two frames: the ends of sounds and the replies from the web. Writes the records
    /// that a locked store or a full disk turned away, once it takes them again.
    void poll();

private:
    /// Native extensions are for phones.
    class NoExtensions : public platform::Extensions {
    public:
        std::unique_ptr<platform::NativeExtension> open(std::string_view /*id*/, StatusHandler /*onStatus*/) override {
            return nullptr;
        }
    };

    /// Frees what SDL keeps beyond its subsystems.
    struct SdlLibrary {
        ~SdlLibrary() { SDL_Quit(); }
    };

    platform::ScreenMetrics _screen;
    DataFolder _dataFolder; // before the window, so that a start that fails on its records touches no display
    SdlLibrary _sdl;
    Window _window;
    SdlRenderer _renderer;
    SdlImageCodec _imageCodec;
    SdlAudio _audio;
    SdlControllers _controllers;
    SdlTextEntry _textEntry{_window};
    SdlClipboard _clipboard;
    CurlTransport _web;
    SystemBrowser _browser;
    NoExtensions _extensions;
    platform::DeviceFacts _device;
    RandomIds _uniqueIds;
    SystemRandom _random;
    SystemClock _clock;
};

} // namespace desktop
