/*
 * Asks the edit itself; toStdString gives the text as UTF-8.
 */
#include "support/control_text.h"

namespace zuka::test {

std::string TextOf(const toolkit::TEdit& edit) {
    return edit.text().toStdString();
}

} // namespace zuka::test
