/*
 * Swaps the descriptor beneath stderr for a temporary file and puts the old one back at the end,
 * which catches C and C++ output alike.
 */
#include "support/standard_error.h"

#include <iostream>
#include <stdexcept>

#ifdef _WIN32
#include <io.h>
#define ZUKA_DUP _dup
#define ZUKA_DUP2 _dup2
#define ZUKA_CLOSE _close
#define ZUKA_FILENO _fileno
#else
#include <unistd.h>
#define ZUKA_DUP dup
#define ZUKA_DUP2 dup2
#define ZUKA_CLOSE close
#define ZUKA_FILENO fileno
#endif

namespace zuka::test {

StandardErrorCapture::StandardErrorCapture() : file_(std::tmpfile()) {
    if (file_ == nullptr) {
        throw std::runtime_error("no temporary file to catch standard error in");
    }
    // Text still buffered belongs to the old standard error and must leave before the swap.
    std::cerr.flush();
    std::fflush(stderr);
    saved_ = ZUKA_DUP(ZUKA_FILENO(stderr));
    ZUKA_DUP2(ZUKA_FILENO(file_), ZUKA_FILENO(stderr));
}

StandardErrorCapture::~StandardErrorCapture() {
    // Flushed while the descriptor still leads to the file, or caught text would come out on the
    // restored standard error.
    std::cerr.flush();
    std::fflush(stderr);
    ZUKA_DUP2(saved_, ZUKA_FILENO(stderr));
    ZUKA_CLOSE(saved_);
    std::fclose(file_);
}

std::string StandardErrorCapture::Text() const {
    std::cerr.flush();
    std::fflush(stderr);
    std::string text;
    // Both descriptors share one file offset. Reading to the end puts it back there, so later
    // output is appended.
    if (std::fseek(file_, 0, SEEK_SET) != 0) {
        throw std::runtime_error("the caught standard error cannot be read back");
    }
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

} // namespace zuka::test
