/*
 * Filters key events for the window's handlers and takes ownership of its controls.
 */
#include "toolkit/form.h"

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/key_codes.h"

namespace toolkit {

void TForm::KeyEvent(bool pressed, Word key, TShiftState shift, bool toWindow) {
    const TKeyEvent& handler = pressed ? OnKeyDown : OnKeyUp;
    // Without KeyPreview, a key bound for a control never reaches the handler.
    if ((KeyPreview || toWindow) && vk::Named(key) && handler) {
        CallGuarded([&] { handler(this, key, shift); });
    }
}

void TForm::Adopt(TControl* control) {
    controls_.emplace_back(control);
}

} // namespace toolkit
