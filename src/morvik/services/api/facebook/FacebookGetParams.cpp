#include "morvik/services/api/facebook/FacebookGetParams.h"

namespace morvik {

Params FacebookGetParams::feed(std::string_view with, std::string_view filter) {
    return Params().addParam("with", with).addParam("filter", filter);
}

} // namespace morvik
