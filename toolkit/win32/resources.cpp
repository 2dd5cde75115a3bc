#include "toolkit/resources.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/win32/text.h"
#include "toolkit/win32/windows.h"

namespace toolkit {

namespace {

// Bitmaps are of Windows' own resource type, which has a number rather than a name.
const wchar_t* TypeOf(std::string_view type, const std::wstring& named) {
    std::string upper(type);
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == "BITMAP" ? RT_BITMAP : named.c_str();
}

} // namespace

std::span<const std::uint8_t> TResourceStream::Find(std::string_view name, std::string_view type) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const std::wstring wideName = win32::Wide(name);
    const std::wstring wideType = win32::Wide(type);
    HRSRC found = FindResourceW(module, wideName.c_str(), TypeOf(type, wideType));
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    // Windows keeps the resource inside the loaded program as long as it runs.
    if (bytes == nullptr) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(module, found)};
}

} // namespace toolkit
