#include <emscripten.h>

#include <cstdio>

#include "toolkit/controls.h"
#include "toolkit/web/native.h"

// clang-format off
EM_JS(void, zuka_js_title, (const char* text), {
    Module.zuka.title(UTF8ToString(text));
});
EM_JS(void, zuka_js_size, (int id, int width, int height), {
    Module.zuka.size(id, width, height);
});
EM_JS(void, zuka_js_color, (int id, const char* css), {
    Module.zuka.color(id, UTF8ToString(css));
});
EM_JS(void, zuka_js_font, (int id, const char* css, const char* color), {
    Module.zuka.font(id, UTF8ToString(css), UTF8ToString(color));
});
EM_JS(int, zuka_js_shown_color, (const char* css), {
    const probe = document.createElement("span");
    probe.style.color = UTF8ToString(css);
    document.body.appendChild(probe);
    const shown = getComputedStyle(probe).color;
    const rgb = shown.substring(shown.indexOf("(") + 1, shown.indexOf(")")).split(",").map(Number);
    probe.remove();
    return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
});
EM_JS(void, zuka_js_keys, (int id, void* form), {
    Module.zuka.onKeys(id, form);
});
// clang-format on

extern "C" {

// The page's key events, for every key: the form passes on the ones the game names.
EMSCRIPTEN_KEEPALIVE void zuka_key(toolkit::TForm* form, int pressed, int code, int shift, int ctrl,
                                   int alt, int toWindow) {
    form->KeyEvent(pressed != 0, static_cast<toolkit::Word>(code),
                   {.Shift = shift != 0, .Ctrl = ctrl != 0, .Alt = alt != 0}, toWindow != 0);
}
}

namespace toolkit {

namespace web {

TElement::TElement(const char* tag, int parent)
    : id_(EM_ASM_INT({ return Module.zuka.make(UTF8ToString($0), $1); }, tag, parent)) {}

TElement::~TElement() {
    EM_ASM({ Module.zuka.remove($0); }, id_);
}

std::string CssFont(const TFont& font) {
    std::string css = std::to_string(font.Height) + "px \"" + DefaultFontName + "\"";
    for (const char* face : StandInFaces) {
        css += ", \"";
        css += face;
        css += "\"";
    }
    return css + ", sans-serif";
}

std::string CssColor(TColor color) {
    // A system colour is one of the browser's own, which follows the player's settings each time
    // the page is drawn: the face of buttons, or the text on the page.
    if (IsSystemColor(color)) {
        return SystemColorIndex(color) == SystemColorIndex(clBtnFace) ? "ButtonFace" : "CanvasText";
    }
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return css;
}

} // namespace web

TColor ShownColor(TColor color) {
    return IsSystemColor(color) ? zuka_js_shown_color(web::CssColor(color).c_str()) : color;
}

TForm::Native::Native(TForm& form) : element("div", 0) {
    zuka_js_keys(element.Id(), &form);
}

TForm::TForm() : native_(std::make_unique<Native>(*this)) {
    SetColor(color_);
    SetFont(font_);
}

TForm::~TForm() = default;

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): each platform's own.
void TForm::SetCaption(const std::string& caption) {
    // The page is the window: its title is the window's.
    zuka_js_title(caption.c_str());
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): each platform's own.
void TForm::SetPosition(int /*left*/, int /*top*/) {
    // The page lays the window out where the page puts it; a page cannot place itself on the
    // screen.
}

void TForm::SetClientSize(int width, int height) {
    zuka_js_size(native_->element.Id(), width, height);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    zuka_js_color(native_->element.Id(), web::CssColor(color).c_str());
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    zuka_js_font(native_->element.Id(), web::CssFont(font).c_str(),
                 web::CssColor(font.Color).c_str());
}

void TForm::Show() {
    // The window's div shows as soon as it is made; what showing adds is the focus on the first
    // tab stop, once, and the pictures painted.
    if (!native_->shown) {
        native_->shown = true;
        for (const auto& control : controls_) {
            if (auto* stop = dynamic_cast<TWinControl*>(control.get());
                stop != nullptr && dynamic_cast<TLabel*>(stop) == nullptr) {
                stop->SetFocus();
                break;
            }
        }
    }
    EM_ASM({ Module.zuka.flush(); });
}

} // namespace toolkit
