/*
 * Content type strings for the headers of web requests, kept as constants so that callers share
 * one spelling.
 */
#pragma once

#include <string_view>

namespace morvik {

/// The content types of web requests.
struct MIMEType {
    static constexpr std::string_view APPLICATION_X_WWW_FORM_URLENCODED = "application/x-www-form-urlencoded";
    static constexpr std::string_view APPLICATION_JSON = "application/json";
    static constexpr std::string_view APPLICATION_XML = "application/xml";
    static constexpr std::string_view APPLICATION_OCTET_STREAM = "application/octet-stream";
    // A multipart header also needs a boundary parameter, which this bare type does not carry.
    static constexpr std::string_view MULTIPART_FROM_DATA = "multipart/form-data";
    static constexpr std::string_view IMAGE_PNG = "image/png";
};

} // namespace morvik
