/*
 * Starts the decoding of PNG files early and later finds each job by the address and size of its
 * bytes, not by their content. The bytes must stay in place until their job is done.
 */
#include "desktop/video/AnticipatingCodec.h"

#include "desktop/video/PictureHeader.h"

#include <algorithm>

namespace desktop {

void AnticipatingCodec::anticipate(platform::ByteView file) {
    // The other formats go through SDL_image, which is for the main thread.
    const std::optional<PictureHeader> header = readPictureHeader(file);
    if (header && header->format == PictureFormat::Png) {
        _jobs.push_back({file, std::async([file] { return SdlImageCodec().decode(file); })});
    }
}

std::optional<platform::Bitmap> AnticipatingCodec::decode(platform::ByteView file) {
    const auto job = std::ranges::find_if(_jobs, [file](const Job& candidate) {
        return candidate.file.data() == file.data() && candidate.file.size() == file.size();
    });
    if (job == _jobs.end()) {
        return SdlImageCodec::decode(file);
    }
    // The job leaves the list before get() can throw, so a failed one is not found again.
    auto result = std::move(job->result);
    _jobs.erase(job);
    return result.get();
}

} // namespace desktop
