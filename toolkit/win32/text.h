// The game's text is UTF-8; the Windows API's is UTF-16.
// Each call gives the conversion the text's length, so no text needs a terminating zero.
// NOLINTBEGIN(bugprone-suspicious-stringview-data-usage)
#pragma once

#include "toolkit/win32/windows.h"

#include <string>
#include <string_view>

namespace toolkit::win32 {

[[nodiscard]] inline std::wstring Wide(std::string_view text) {
    const int size = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

[[nodiscard]] inline std::string Utf8(std::wstring_view text) {
    const int size = static_cast<int>(text.size());
    std::string utf8(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

} // namespace toolkit::win32
// NOLINTEND(bugprone-suspicious-stringview-data-usage)
