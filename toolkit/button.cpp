/*
 * A Qt push button whose clicked signal and Click() take one path: OnClick, if set, run guarded.
 */
#include "button.h"

#include "application.h"
#include "form.h"

namespace toolkit {

TButton::TButton(TForm& parent)
    : QPushButton(&parent.ClientWidget()), TWinControl(static_cast<QWidget&>(*this)) {
    // An auto-default button in a QDialog would also be pressed by Enter.
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const {
    return text().toStdString();
}

void TButton::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}

void TButton::Click() {
    if (OnClick) {
        CallGuarded([this] { OnClick(this); });
    }
}

} // namespace toolkit
