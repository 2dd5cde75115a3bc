// A push button; Space or a click on it runs OnClick.
#pragma once

#include <QPushButton>
#include <string>

#include "control.h"

namespace toolkit {

class TForm;

class TButton final : public QPushButton, public TWinControl {
public:
    explicit TButton(TForm& parent);

    // Read back by the window's tests.
    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);

    // Does what a click does.
    void Click();

    TNotifyEvent OnClick;
};

} // namespace toolkit
