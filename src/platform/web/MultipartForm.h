#pragma once

#include "platform/core/Bytes.h"
#include "platform/host/WebTransport.h"

#include <string>
#include <string_view>

namespace platform {

/// Form variables and files, as the body of a "multipart/form-data" upload.
class MultipartForm {
public:
    MultipartForm();

    void addVariable(std::string_view name, std::string_view value);
    void addFile(ByteView content, std::string_view fileName, std::string_view dataField = "Filedata",
                 std::string_view contentType = "application/octet-stream");

    /// A POST of the variables, then the files, then the closing variable "Upload".
    WebRequest toRequest(std::string url) const;

private:
    std::string part(std::string_view name, std::string_view content, std::string_view moreHeader = {}) const;

    std::string _boundary;
    std::string _variables;
    std::string _files;
};

} // namespace platform
