#include "resource_stream.h"

#include <QFile>
#include <algorithm>
#include <cctype>

#include "exception.h"

namespace toolkit {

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

QByteArray ReadResource(std::string_view name, std::string_view type) {
    const std::string path = ResourcePath(name, type);
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly)) {
        throw EResNotFound("resource " + std::string(name) + " of type " + std::string(type) +
                           " not found");
    }
    return file.readAll();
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
    : TStream(ReadResource(name, type), std::string(type) + " resource " + std::string(name)) {}

} // namespace toolkit
