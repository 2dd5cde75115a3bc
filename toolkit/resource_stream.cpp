#include "resource_stream.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "exception.h"

namespace vcl {

namespace {

// Names are identifiers; anything else (a slash, a dot) could reach outside the resource folders.
bool IsResourceIdentifier(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_';
    });
}

std::string Upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

} // namespace

std::string ResourcePath(std::string_view name, std::string_view type) {
    if (!IsResourceIdentifier(name) || !IsResourceIdentifier(type)) {
        return {};
    }
    // The resources are embedded under upper-case names, which makes the look-up case-blind.
    return ":/" + Upper(type) + "/" + Upper(name);
}

TResourceStream::TResourceStream(std::string_view name, std::string_view type)
    : name_(name), type_(type) {
    const std::string path = ResourcePath(name, type);
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly)) {
        throw EResNotFound("resource " + name_ + " of type " + type_ + " not found");
    }
    data_ = file.readAll();
}

std::size_t TResourceStream::Read(void* buffer, std::size_t count) {
    const std::size_t n = std::min(count, Size() - position_);
    if (n > 0) {
        std::memcpy(buffer, data_.constData() + position_, n);
    }
    position_ += n;
    return n;
}

std::string TResourceStream::Name() const {
    return type_ + " resource " + name_;
}

} // namespace vcl
