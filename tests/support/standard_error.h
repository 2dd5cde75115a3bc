// What a program writes to its standard error, caught while a test runs.
#pragma once

#include <cstdio>
#include <string>

namespace zuka::test {

// While one lives, whatever is written to the process's standard error (through C's stderr or
// std::cerr alike) goes to a file of its own; Text() reads it, and the old standard error comes
// back when it dies.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;
    ~StandardErrorCapture();

    [[nodiscard]] std::string Text() const;

private:
    std::FILE* file_;
    int saved_{-1};
};

} // namespace zuka::test
