// What the program decides before Qt starts: how it talks to the X server, its character set
// when started with no locale, and what it says when it finds no display to show its window on.
#pragma once

#include <memory>

namespace toolkit {
class TApplication;
}

namespace zuka {

// Starts the application object. Without a display to open, it ends the program with one line
// on standard error and status 1, where Qt itself would abort with advice to reinstall it.
[[nodiscard]] std::unique_ptr<toolkit::TApplication> StartApplication(int& argc, char** argv);

} // namespace zuka
