/*
 * Looks a resource up by scanning the embedded table, ignoring case, and returns a view of its
 * bytes, not a copy.
 */
#include "toolkit/resources.h"

#include <cctype>

#include "toolkit/web/embedded.h"

namespace toolkit {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Where char is signed, bytes above 0x7F are negative, which toupper does not accept;
        // hence the casts.
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::span<const std::uint8_t> TResourceStream::Find(std::string_view name, std::string_view type) {
    for (const web::TEmbedded& r : web::EmbeddedResources()) {
        if (SameIgnoringCase(r.Type, type) && SameIgnoringCase(r.Name, name)) {
            return {r.Bytes, r.Size};
        }
    }
    // A match of size zero gives an equally empty span.
    return {};
}

} // namespace toolkit
