#include "toolkit/resources.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

#include "toolkit/types.h"
#include "toolkit/win32/text.h"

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

TResourceStream::TResourceStream(std::string_view name, std::string_view type)
    : name_(std::string(type) + " resource " + std::string(name)) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const std::wstring wideName = win32::Wide(name);
    const std::wstring wideType = win32::Wide(type);
    HRSRC found = FindResourceW(module, wideName.c_str(), TypeOf(type, wideType));
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        throw Exception("resource " + std::string(name) + " of type " + std::string(type) +
                        " not found");
    }
    bytes_ = {static_cast<const std::uint8_t*>(bytes), SizeofResource(module, found)};
}

} // namespace toolkit
