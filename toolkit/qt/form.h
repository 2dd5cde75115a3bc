// A top-level window: its controls are its Qt children, and it may preview every key.
#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "toolkit/qt/graphics.h"

namespace toolkit {

class TForm : public QWidget, public TObject {
public:
    void SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
    // Of the outer frame, on the screen.
    void SetPosition(int left, int top) { move(left, top); }
    // Of the area inside the frame, where the controls lie.
    void SetClientSize(int width, int height) { resize(width, height); }
    void SetColor(TColor color);
    // The font of the controls that have none of their own.
    void SetFont(const TFont& font) { ApplyFont(*this, font); }
    void Show() { show(); }

    // When set, OnKeyDown and OnKeyUp see each press (auto-repeats too) and each release once,
    // before whatever control has the focus, which then gets the key as well.
    bool KeyPreview{false};
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    // The application calls it once for each key that Qt is about to deliver to `receiver`.
    static void PreviewKey(QObject* receiver, const QKeyEvent& event);
};

} // namespace toolkit
