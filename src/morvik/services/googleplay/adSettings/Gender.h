#pragma once

namespace morvik {

/// For the targeting of ads.
struct Gender {
    static constexpr int GENDER_UNKNOWN = 0;
    static constexpr int GENDER_MALE = 1;
    static constexpr int GENDER_FEMALE = 2;
};

} // namespace morvik
