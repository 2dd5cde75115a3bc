/*
 * Wraps the platform's look-up and turns a missing resource into an exception.
 */
#include "toolkit/resources.h"

#include "toolkit/types.h"

namespace toolkit {

TResourceStream::TResourceStream(std::string_view name, std::string_view type)
    : bytes_(Find(name, type)), resourceName_(name),
      name_(std::string(type) + " resource " + std::string(name)) {
    // The pointer decides, so a resource found with zero bytes passes.
    if (bytes_.data() == nullptr) {
        throw Exception("resource " + resourceName_ + " of type " + std::string(type) +
                        " not found");
    }
}

} // namespace toolkit
