#include "label.h"

#include <QLabel>

#include "form.h"

namespace vcl {

TLabel::TLabel(TForm& parent) : TControl(std::make_unique<QLabel>(&parent.ClientWidget())) {}

std::string TLabel::Caption() const {
    return dynamic_cast<const QLabel&>(Widget()).text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    auto& label = dynamic_cast<QLabel&>(Widget());
    label.setText(QString::fromStdString(caption));
    label.adjustSize();
}

} // namespace vcl
