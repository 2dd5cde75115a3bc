// Records what the application's exception display would have shown, in place of its modal box.
#pragma once

#include <string>
#include <vector>

namespace zuka::test {

std::vector<std::string>& ShownExceptions();

} // namespace zuka::test
