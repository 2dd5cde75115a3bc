/*
 * Converts between the callers' UTF-8 strings and the QString that QLineEdit keeps.
 */
#include "edit.h"

#include "form.h"

namespace toolkit {

// QLineEdit is built first, so TWinControl refers to an existing widget.
TEdit::TEdit(TForm& parent)
    : QLineEdit(&parent.ClientWidget()), TWinControl(static_cast<QWidget&>(*this)) {}

std::string TEdit::Text() const {
    return text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
}

} // namespace toolkit
