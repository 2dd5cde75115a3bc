// The toolkit's exceptions: each carries a message a person can act on.
#pragma once

#include <stdexcept>

namespace toolkit {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A named resource is not in the executable.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// Picture data that cannot be decoded.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

} // namespace toolkit
