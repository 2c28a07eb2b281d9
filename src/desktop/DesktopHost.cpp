/*
 * Builds the desktop host and does its work between frames. The shorter constructor opens the
 * folder that the options name and delegates to the other. Polling serves sound and web first,
 * then flushes pending records, but only when the store reports that it takes writes again.
 */
#include "desktop/DesktopHost.h"

#include "desktop/Options.h"
#include "desktop/system/SystemFacts.h"
#include "platform/storage/RecordGroup.h"

namespace desktop {

DesktopHost::DesktopHost(const Options& options, const platform::AppDescriptor& application)
    : DesktopHost(options, OwnFolder(options.dataFolder), application) {}

DesktopHost::DesktopHost(const Options& options, OwnFolder dataFolder, const platform::AppDescriptor& application)
    : _screen(options.screen), _dataFolder(std::move(dataFolder)),
      _window(application.name, _screen, options.isFullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed),
      _renderer(_window.get(), _screen), _device(readDeviceFacts(application)) {}

void DesktopHost::poll() {
    _audio.poll();
    _web.poll();
    if (_dataFolder.records().takesWritesAgain()) {
        platform::RecordGroup::flushPending();
    }
}

} // namespace desktop
