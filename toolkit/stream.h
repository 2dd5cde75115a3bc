// Readable byte streams: the base that picture loaders read from, and one over bytes in memory.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <span>
#include <string>

#include "types.h"

namespace toolkit {

// The bytes of a stream are held in memory, so a loader reads them in place.
class TStream : public TObject {
public:
    // The bytes from the current position to the end, without a copy; they stay valid while the
    // stream lives. The position moves to the end.
    [[nodiscard]] std::span<const std::byte> ReadRest();
    // What the bytes are, for error messages ("JPEG resource JPEG1").
    [[nodiscard]] const std::string& Name() const { return name_; }

protected:
    TStream(QByteArray bytes, std::string name);

private:
    QByteArray bytes_;
    qsizetype position_{};
    std::string name_;
};

// A stream over a copy of `bytes`; the loaders' tests and fuzz targets read pictures from it.
class TMemoryStream : public TStream {
public:
    TMemoryStream(std::span<const std::byte> bytes, std::string name);
};

} // namespace toolkit
