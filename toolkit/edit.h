// A single-line, editable text box.
#pragma once

#include <QLineEdit>
#include <string>

#include "control.h"

namespace toolkit {

class TForm;

class TEdit final : public QLineEdit, public TWinControl {
public:
    explicit TEdit(TForm& parent);

    // Read back by the rules' tests, which check the score shown.
    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& text);
};

} // namespace toolkit
