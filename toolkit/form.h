// A top-level window that owns its controls and can preview every key before the focused
// control sees it. Its controls are Qt children of ClientWidget, which deletes them with it; Qt
// keeps them in creation order, which is also their tab order.
#pragma once

#include <QKeyEvent>
#include <QWidget>
#include <memory>
#include <string>

#include "font.h"
#include "types.h"

namespace toolkit {

class TForm : public TObject {
public:
    TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    ~TForm() override;

    // Read back by the window's tests.
    [[nodiscard]] std::string Caption() const;
    void SetCaption(const std::string& caption);

    // Position of the outer frame on the screen.
    void SetPosition(int left, int top);
    // Size of the area inside the frame, where the controls lie.
    void SetClientSize(int width, int height);

    void SetColor(TColor color);
    // The font that controls without a font of their own use.
    void SetFont(const TFont& font);

    // When set, OnKeyDown and OnKeyUp see every key of the window first, whatever control has
    // the focus. Each key-down (auto-repeats included) and each real release arrives once.
    bool KeyPreview{false};
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;

    void Show();

    // The area inside the frame, where the controls lie; their Qt parent.
    [[nodiscard]] QWidget& ClientWidget() const { return *widget_; }

    // Offers a key event that Qt is about to deliver to `receiver` to the form that receiver lies
    // on. The application calls it once per delivery, before Qt passes the key from widget to
    // parent. Returns true when a handler set the key to 0, which consumes it.
    static bool PreviewKey(const QObject& receiver, const QKeyEvent& event);

private:
    bool PreviewKeyOf(const QWidget& receiver, const QKeyEvent& event);
    bool DeliverKey(const TKeyEvent& handler, int qtKey, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<QWidget> widget_;
};

} // namespace toolkit
