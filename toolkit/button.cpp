#include "button.h"

#include <QPushButton>

#include "application.h"
#include "form.h"

namespace vcl {

TButton::TButton(TForm& parent)
    : TWinControl(parent, std::make_unique<QPushButton>(&parent.ClientWidget())) {
    auto& button = dynamic_cast<QPushButton&>(Widget());
    button.setAutoDefault(false);
    QObject::connect(&button, &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const {
    return dynamic_cast<const QPushButton&>(Widget()).text().toStdString();
}

void TButton::SetCaption(const std::string& caption) {
    dynamic_cast<QPushButton&>(Widget()).setText(QString::fromStdString(caption));
}

void TButton::Click() {
    if (OnClick) {
        CallGuarded([this] { OnClick(this); });
    }
}

} // namespace vcl
