// A static text that sizes itself to its caption.
#pragma once

#include <string>

#include "control.h"

namespace vcl {

class TLabel : public TControl {
public:
    explicit TLabel(TForm& parent);

    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);
};

} // namespace vcl
