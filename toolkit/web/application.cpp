#include <emscripten.h>

#include "toolkit/resources.h"
#include "toolkit/web/native.h"

// clang-format off
EM_JS(void, zuka_js_icon, (const void* bytes, int length), {
    Module.zuka.icon(bytes, length);
});
EM_JS(void, zuka_js_alert, (const char* text), {
    window.alert(UTF8ToString(text));
});
EM_ASYNC_JS(void, zuka_js_turn, (), {
    await Module.zuka.turn();
});
// clang-format on

namespace toolkit {

TApplication::TApplication(int& /*argc*/, char** /*argv*/) : native_(std::make_unique<Native>()) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Initialize() {
    // The faces are named in each element's CSS font (web::CssFont), where the browser takes the
    // first it has; the icon becomes the page's.
    const TResourceStream icon("MAINICON", "ICON");
    zuka_js_icon(icon.Bytes().data(), static_cast<int>(icon.Bytes().size()));
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Loop() {
    // The browser's own event loop runs the page once the program's entry returns; the runtime
    // stays, and with it the application, which the entry keeps for as long as the page lives.
}

void TApplication::Pump() {
    // A browser hands over input only between turns of its event loop, so the pump gives up
    // its turn and comes back once the events that were waiting have run. Their handlers run
    // outside this call's stack; one that pumps again meanwhile returns at once.
    if (native_->yielding) {
        return;
    }
    native_->yielding = true;
    zuka_js_turn();
    native_->yielding = false;
}

void ShowMessageBox(TForm* /*owner*/, const std::string& title, const std::string& text) {
    // The browser's own modal box; it has no title of its own, so the title leads the text.
    const std::string shown = title + "\n\n" + text;
    zuka_js_alert(shown.c_str());
}

} // namespace toolkit
