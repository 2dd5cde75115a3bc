// A static text that sizes itself to its caption.
#pragma once

#include <QLabel>
#include <string>

#include "control.h"

namespace toolkit {

class TForm;

class TLabel final : public QLabel, public TControl {
public:
    explicit TLabel(TForm& parent);

    // Read back by the window's tests.
    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);
};

} // namespace toolkit
