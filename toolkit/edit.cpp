#include "edit.h"

#include <QLineEdit>

#include "form.h"

namespace vcl {

TEdit::TEdit(TForm& parent)
    : TWinControl(parent, std::make_unique<QLineEdit>(&parent.ClientWidget())) {}

std::string TEdit::Text() const {
    return dynamic_cast<const QLineEdit&>(Widget()).text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    dynamic_cast<QLineEdit&>(Widget()).setText(QString::fromStdString(text));
}

} // namespace vcl
