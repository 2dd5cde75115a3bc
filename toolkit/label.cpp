/*
 * Makes one QLabel both widget and control; SetCaption resizes it at once to fit the new text.
 */
#include "label.h"

#include "form.h"

namespace toolkit {

TLabel::TLabel(TForm& parent)
    : QLabel(&parent.ClientWidget()), TControl(static_cast<QWidget&>(*this)) {}

std::string TLabel::Caption() const {
    return text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
    adjustSize();
}

} // namespace toolkit
