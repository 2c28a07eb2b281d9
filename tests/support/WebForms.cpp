/*
 * Takes web requests apart for tests; a query and a form share one parser, as `queryOf` hands what
 * follows the "?" to `fieldsOf`.
 */
#include "support/WebForms.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace platform {

FormFields fieldsOf(std::string_view form) {
    FormFields fields;
    for (const std::string& pair : split(form, "&")) {
        // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. Only
        // the first "=" divides: "a=b=c" gives "b=c". A pair without one is dropped, and a
        // repeated name keeps its last value.
        if (const auto equals = pair.find('='); equals != std::string::npos) {
            fields[percentDecode(pair.substr(0, equals))] = percentDecode(pair.substr(equals + 1));
        }
    }
    return fields;
}

FormFields queryOf(std::string_view address) {
    const auto mark = address.find('?');
    return mark == std::string_view::npos ? FormFields() : fieldsOf(address.substr(mark + 1));
}

std::string pathOf(std::string_view address) {
    // The query goes first, so a "/" inside it cannot matter. The search then starts behind the
    // scheme's own slashes.
    address = address.substr(0, address.find('?'));
    return std::string(address.substr(address.find('/', std::string_view("https://").size()) + 1));
}

std::string headerOf(const WebRequest& request, std::string_view name) {
    // The name must match exactly, case included; the first match counts.
    const auto found = std::ranges::find(request.headers, name, &WebHeader::name);
    return found == request.headers.end() ? "" : found->value;
}

} // namespace platform
