// A single-line, editable text box.
#pragma once

#include <QLineEdit>
#include <string>

#include "control.h"

namespace vcl {

class TForm;

class TEdit final : public QLineEdit, public TWinControl {
public:
    explicit TEdit(TForm& parent);

    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& text);
};

} // namespace vcl
