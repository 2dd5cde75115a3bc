// What each toolkit name holds in the browser: the number of the page's element behind it, its
// bitmap's words, and the interval that drives its timer. Only the web toolkit, the web entry and
// the web tests see it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphics.h"
#include "toolkit/timer.h"

namespace toolkit {

namespace web {

// A page element made by the page's script, known to C++ by its number in the script's table;
// removed from the page with its owner.
class TElement {
public:
    // `tag` is the HTML element's name, `parent` the element it lies in (0: the page's body).
    TElement(const char* tag, int parent);
    TElement(const TElement&) = delete;
    TElement& operator=(const TElement&) = delete;
    ~TElement();
    [[nodiscard]] int Id() const { return id_; }

private:
    int id_;
};

// The CSS font of `font`: the window's face, then its stand-ins, at the font's pixel height.
[[nodiscard]] std::string CssFont(const TFont& font);
// The CSS colour of a TColor.
[[nodiscard]] std::string CssColor(TColor color);

} // namespace web

struct TApplication::Native {
    // Whether a pump is waiting for its turn of the event loop: a handler that runs meanwhile
    // and pumps again returns at once, since only one wait can be in flight.
    bool yielding{false};
};

struct TForm::Native {
    explicit Native(TForm& form);
    // The client area, a <div> that the controls lie in.
    web::TElement element;
    bool shown{false};
};

struct TControl::Native {
    Native(const char* tag, int parent) : element(tag, parent) {}
    web::TElement element;
    // A picture control's: the part of its bitmap not yet put on its canvas.
    TRect pending{};
};

struct TBitmap::Native {
    std::vector<std::uint32_t> words;
    // Points the bitmap at its words after they were replaced.
    void LookUpPixels(TBitmap& bitmap);
};

struct TTimer::Native {
    long interval{0};
    // Whether OnTimer is running: a tick that comes due while its own handler waits in a pump
    // is left out, since only one wait can be in flight; the next interval ticks again.
    bool ticking{false};
};

} // namespace toolkit
