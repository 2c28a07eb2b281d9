#pragma once

#include "desktop/video/SdlImageCodec.h"

#include <future>
#include <vector>

namespace desktop {

/// Decodes each anticipated PNG file on a thread of its own, and hands the pixels over, once, when they are asked for.
class AnticipatingCodec : public SdlImageCodec {
public:
    void anticipate(platform::ByteView file) override;
    std::optional<platform::Bitmap> decode(platform::ByteView file) override;

private:
    struct Job {
        platform::ByteView file;
        std::future<std::optional<platform::Bitmap>> result;
    };

    std::vector<Job> _jobs;
};

} // namespace desktop
