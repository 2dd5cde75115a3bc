/*
 * Keeps one list for the whole process, created on the first call.
 */
#include "support/shown_exceptions.h"

namespace zuka::test {

std::vector<std::string>& ShownExceptions() {
    static std::vector<std::string> shown;
    return shown;
}

} // namespace zuka::test
