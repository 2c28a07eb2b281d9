/*
 * Puts together the host that tests run on, choosing between real and light parts by the options.
 * The codec is fixed when the host is made. The records and keys are chosen at each call, from the
 * data folder if there is one and otherwise from the public in-memory members. Between frames,
 * `poll` hands over what has come due.
 */
#include "support/TestHost.h"

#include "desktop/storage/DataFolder.h"
#include "desktop/video/PictureHeader.h"
#include "desktop/video/SdlImageCodec.h"
#include "platform/storage/RecordGroup.h"
#include "quorvane/Launch.h"

namespace platform {
namespace {

/// Spares the tests from decoding atlases that nothing draws.
class SizeOnlyCodec : public desktop::SdlImageCodec {
public:
    std::optional<Bitmap> decode(ByteView file) override {
        // The header alone gives the size, so a PNG costs no decoding. Another format, or a header
        // that cannot be read, goes to the full decoder.
        const std::optional<desktop::PictureHeader> header = desktop::readPictureHeader(file);
        if (header && header->format == desktop::PictureFormat::Png) {
            return Bitmap{header->width, header->height};
        }
        return SdlImageCodec::decode(file);
    }
};

} // namespace

TestHost::TestHost(const TestHostOptions& options)
    : screenMetrics(options.screen), deviceFacts{.operatingSystem = "Linux",
                                                 .manufacturer = "Test Bench",
                                                 .language = "en",
                                                 .runtimeVersion = "Test 1.0",
                                                 .hasPhysicalKeyboard = true,
                                                 .application = quorvane::appDescriptor()},
      _random(options.seed), _renderer(options.screen, options.hasRealGraphics),
      _imageCodec(options.hasRealGraphics ? std::make_unique<desktop::SdlImageCodec>()
                                          : std::make_unique<SizeOnlyCodec>()),
      _dataFolder(options.dataFolder.empty() ? nullptr : std::make_unique<desktop::DataFolder>(options.dataFolder)) {}

TestHost::~TestHost() = default;

RecordStorage& TestHost::recordStorage() {
    // The cast gives both branches one type; the two storage classes would not convert to each
    // other.
    return _dataFolder ? static_cast<RecordStorage&>(_dataFolder->records()) : records;
}

KeyStore& TestHost::keyStore() {
    return _dataFolder ? _dataFolder->keyStore() : secrets;
}

void TestHost::poll() {
    _audio.completeDue();
    peer.deliver();
    if (_dataFolder && _dataFolder->records().takesWritesAgain()) {
        RecordGroup::flushPending();
    }
}

} // namespace platform
