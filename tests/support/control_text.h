// The text a control shows, read through the platform's own API: the toolkit keeps no getter
// that only a test uses, so each platform has its own few lines here.
#pragma once

#include <string>

#include "toolkit/controls.h"

namespace zuka::test {

// What `edit` shows, in UTF-8.
[[nodiscard]] std::string TextOf(const toolkit::TEdit& edit);

} // namespace zuka::test
