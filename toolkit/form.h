// A top-level window: it owns its controls as Qt children, and with KeyPreview it sees every key
// before the focused control does.
#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "canvas.h"
#include "types.h"

namespace toolkit {

class TForm : public QWidget {
public:
    TForm() = default;

    void SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
    // Position of the outer frame on the screen.
    void SetPosition(int left, int top) { move(left, top); }
    // Size of the area inside the frame, where the controls lie.
    void SetClientSize(int width, int height) { resize(width, height); }
    void SetColor(TColor color);
    // The font of the controls that have none of their own.
    void SetFont(const TFont& font) { ApplyFont(*this, font); }
    void Show() { show(); }

    // When set, OnKeyDown and OnKeyUp see every key of the window first, whatever control has
    // the focus; the key then goes on to that control. Each key-down (auto-repeats included)
    // and each real release arrives once.
    bool KeyPreview{false};
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // Offers a key event that Qt is about to deliver to `receiver` to the form it lies on. The
    // application calls it once for each delivery, before Qt passes the key on to parents.
    static void PreviewKey(QObject& receiver, const QKeyEvent& event);
};

} // namespace toolkit
