/*
 * Puts the toolkit's controls on a web page, each as one element known by its id. Calls go out
 * through the small JavaScript functions to Module.zuka; clicks and paints come back through
 * zuka_click and zuka_paint, which are handed the control's own address. Drawing is delayed: a
 * change to a TImage's bitmap only widens the control's pending box and reports it to the page,
 * and zuka_paint later sends that box with the pixels and empties it.
 */
#include <emscripten.h>

#include <algorithm>

#include "toolkit/web/native.h"

// clang-format off
EM_JS(int, zuka_js_place, (int id, int left, int top, int width, int height, int visible), {
    return Module.zuka.place(id, left, top, width, height, visible);
});
EM_JS(void, zuka_js_font_of, (int id, const char* css, const char* color), {
    Module.zuka.font(id, UTF8ToString(css), UTF8ToString(color));
});
EM_JS(void, zuka_js_text, (int id, const char* text), {
    Module.zuka.text(id, UTF8ToString(text));
});
EM_JS(int, zuka_js_fit, (int id), {
    return Module.zuka.fit(id);
});
EM_JS(void, zuka_js_focus, (int id), {
    Module.zuka.focus(id);
});
EM_JS(void, zuka_js_on_click, (int id, void* button), {
    Module.zuka.onClick(id, button);
});
EM_JS(void, zuka_js_changed, (int id, void* image), {
    Module.zuka.changed(id, image);
});
EM_JS(void, zuka_js_put, (int id, const void* words, int width, int height, int left, int top,
                          int right, int bottom, int seeThrough), {
    Module.zuka.put(id, words, width, height, left, top, right, bottom, seeThrough);
});
// clang-format on

extern "C" {

// The page's click on a button: from the mouse, or from Space or Return while it has the focus.
EMSCRIPTEN_KEEPALIVE void zuka_click(toolkit::TButton* button) {
    button->Click();
}

// The page's paint of a picture control, once the script that changed its bitmap has finished.
EMSCRIPTEN_KEEPALIVE void zuka_paint(toolkit::TImage* image) {
    toolkit::TBitmap& bitmap = image->Picture().Bitmap();
    bitmap.Changes.Shown();
    toolkit::TRect& box = image->Platform().pending;
    zuka_js_put(image->Platform().element.Id(), bitmap.Words(), bitmap.Width(), bitmap.Height(),
                box.Left, box.Top, box.Right, box.Bottom, image->Transparent() ? 1 : 0);
    // Emptied so that the next change starts a new box instead of widening the one just painted.
    box = {};
}
}

namespace toolkit {

namespace {

std::unique_ptr<TControl::Native> Element(TForm& parent, const char* tag) {
    return std::make_unique<TControl::Native>(tag, parent.Platform().element.Id());
}

} // namespace

TControl::TControl(TForm& parent, std::unique_ptr<Native> native)
    : form_(parent), native_(std::move(native)) {}

TControl::~TControl() = default;

void TControl::Place(const TRect& /*before*/) {
    // A canvas that takes a new size loses its pixels, and is painted whole again.
    if (zuka_js_place(native_->element.Id(), Left(), Top(), Width(), Height(), visible_ ? 1 : 0) !=
        0) {
        native_->pending = {.Left = 0, .Top = 0, .Right = Width(), .Bottom = Height()};
        // Cast before it becomes a void pointer, because zuka_paint takes the address back as a
        // TImage.
        zuka_js_changed(native_->element.Id(), dynamic_cast<TImage*>(this));
    }
}

void TWinControl::SetFocus() {
    zuka_js_focus(Platform().element.Id());
}

void TWinControl::SetFont(const TFont& font) {
    zuka_js_font_of(Platform().element.Id(), web::CssFont(font).c_str(),
                    web::CssColor(font.Color).c_str());
}

void TWinControl::SetText(const std::string& text) {
    zuka_js_text(Platform().element.Id(), text.c_str());
}

TButton::TButton(TForm& parent) : TWinControl(parent, Element(parent, "button")) {
    zuka_js_on_click(Platform().element.Id(), this);
    parent.Adopt(this);
}

TEdit::TEdit(TForm& parent) : TWinControl(parent, Element(parent, "input")) {
    parent.Adopt(this);
}

TLabel::TLabel(TForm& parent) : TWinControl(parent, Element(parent, "span")) {
    parent.Adopt(this);
}

// The page packs both sizes into one number, width above the low 16 bits and height in them: 80 by
// 16 arrives as 5242896, which splits into 80 and 16 again. The top left corner stays.
void TLabel::FitText() {
    const int size = zuka_js_fit(Platform().element.Id());
    SetBounds(Left(), Top(), size >> 16, size & 0xFFFF);
}

TImage::TImage(TForm& parent) : TControl(parent, Element(parent, "canvas")) {
    picture_.Bitmap().Changes.OnChange = [this](const TRect& area) {
        TRect& box = Platform().pending;
        // A box without width holds nothing and is replaced, as joining it would stretch the area
        // to the corner 0, 0. Otherwise the smallest box round both is kept: 10, 10, 20, 20 and
        // 15, 5, 30, 12 give 10, 5, 30, 20.
        box = box.Width() <= 0 ? area
                               : TRect{.Left = std::min(box.Left, area.Left),
                                       .Top = std::min(box.Top, area.Top),
                                       .Right = std::max(box.Right, area.Right),
                                       .Bottom = std::max(box.Bottom, area.Bottom)};
        zuka_js_changed(Platform().element.Id(), this);
    };
    parent.Adopt(this);
}

void TImage::Repaint() {
    // Replaces the gathered box instead of widening it, since the whole control is to be painted.
    Platform().pending = {.Left = 0, .Top = 0, .Right = Width(), .Bottom = Height()};
    zuka_js_changed(Platform().element.Id(), this);
}

} // namespace toolkit
