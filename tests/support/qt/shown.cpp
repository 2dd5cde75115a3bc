// The tests' view of the window system on Qt: each control holds its Qt widget, so a test asks
// the widget, and input goes through Qt's entry for the window system's events.
#include "support/shown.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "toolkit/key_codes.h"
#include "toolkit/qt/native.h"

namespace zuka::test {

namespace {

// A null image becomes an empty shot. Converting to RGB32 first makes every pixel one QRgb, so a
// row can be read directly whatever format the image came in.
TShot ShotOf(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    TShot shot(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        // Rows are fetched one by one because a scan line may be padded at its end.
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            shot.Set(x, y, toolkit::RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
        }
    }
    return shot;
}

// Takes width and height rather than right and bottom, which in QRect are one less than the edge.
TBox BoxOf(const QRect& r) {
    return {.Left = r.x(), .Top = r.y(), .Width = r.width(), .Height = r.height()};
}

// A key as Qt's platform plugins name it: X11 and Wayland report the keypad's keys with
// Qt::KeypadModifier, and Shift+Tab as Backtab.
struct TQtKey {
    int Key{};
    Qt::KeyboardModifiers Modifiers;
    QString Text;
};

// Translates a virtual-key code into Qt's key, modifiers and text. Digits and letters are handled
// as ranges, the rest one by one. Numpad0 + 7, for example, gives Key_7 with the keypad modifier
// and the text "7".
TQtKey QtKeyOf(TKey key, toolkit::TShiftState shift) {
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::ShiftModifier, shift.Shift);
    held.setFlag(Qt::ControlModifier, shift.Ctrl);
    held.setFlag(Qt::AltModifier, shift.Alt);
    const int code = key.Code;
    if (code >= toolkit::vk::Numpad0 && code <= toolkit::vk::Numpad0 + 9) {
        const int digit = code - toolkit::vk::Numpad0;
        return {.Key = Qt::Key_0 + digit,
                .Modifiers = held | Qt::KeypadModifier,
                .Text = QString(QChar('0' + digit))};
    }
    if (code >= '0' && code <= '9') {
        return {.Key = Qt::Key_0 + (code - '0'), .Modifiers = held, .Text = QString(QChar(code))};
    }
    if (code >= 'A' && code <= 'Z') {
        // Qt's key is the same for both cases and only the text differs: 'A' types "a" without
        // Shift and "A" with it.
        const QChar letter(shift.Shift ? code : code - 'A' + 'a');
        return {.Key = Qt::Key_A + (code - 'A'), .Modifiers = held, .Text = QString(letter)};
    }
    // Navigation keys share one code on both parts of the keyboard, so only this flag tells Qt
    // that the keypad's was pressed.
    const Qt::KeyboardModifiers where = key.Keypad ? held | Qt::KeypadModifier : held;
    switch (code) {
    case toolkit::vk::Left:
    case toolkit::vk::Up:
    case toolkit::vk::Right:
    case toolkit::vk::Down:
        // Qt numbers the arrows in the same order.
        return {.Key = Qt::Key_Left + (code - toolkit::vk::Left), .Modifiers = where, .Text = {}};
    // Shift stays among the modifiers although Backtab already implies it.
    case 0x09:
        return {.Key = shift.Shift ? Qt::Key_Backtab : Qt::Key_Tab,
                .Modifiers = held,
                .Text = QStringLiteral("\t")};
    case 0x0C:
        return {.Key = Qt::Key_Clear, .Modifiers = where, .Text = {}};
    // Qt has two keys for this one code: Enter on the keypad and Return on the main part.
    case 0x0D:
        return {.Key = key.Keypad ? Qt::Key_Enter : Qt::Key_Return,
                .Modifiers = where,
                .Text = QStringLiteral("\r")};
    case 0x20:
        return {.Key = Qt::Key_Space, .Modifiers = held, .Text = QStringLiteral(" ")};
    case 0x21:
        return {.Key = Qt::Key_PageUp, .Modifiers = where, .Text = {}};
    case 0x24:
        return {.Key = Qt::Key_Home, .Modifiers = where, .Text = {}};
    // A key added for the tests needs a case above, or pressing it ends here instead of sending
    // something wrong.
    default:
        throw std::invalid_argument("the tests name no Qt key for virtual-key code " +
                                    std::to_string(code));
    }
}

// The window's widget, and a control's widget as the kind of widget it is.
QWidget& Window(const toolkit::TForm& form) {
    return form.Platform().window;
}

// The cast is to a reference, so a control backed by another kind of widget throws std::bad_cast
// rather than giving a null pointer.
template <class Widget> Widget& As(const toolkit::TControl& control) {
    return dynamic_cast<Widget&>(*control.Platform().widget);
}

// Hands the key to the window, not to a control, so Qt chooses the receiver by focus as it does
// for real input. Events left in the queue are run before returning, so the test can look at the
// result at once.
void SendKey(toolkit::TForm& form, QEvent::Type type, TKey key, toolkit::TShiftState shift,
             bool autoRepeat) {
    // A widget has no window handle until its native window is made, so this is tested as well as
    // visibility.
    if (Window(form).windowHandle() == nullptr || !Window(form).isVisible()) {
        throw std::logic_error("keys go to a window that is shown");
    }
    const TQtKey k = QtKeyOf(key, shift);
    qt_handleKeyEvent(Window(form).windowHandle(), type, static_cast<Qt::Key>(k.Key), k.Modifiers,
                      k.Text, autoRepeat);
    QCoreApplication::processEvents();
}

// Works on UCS-4, so that a character outside the basic plane is looked up whole and not as two
// surrogates. An empty text passes.
bool HasGlyphs(const QFont& font, std::string_view text) {
    const QFontMetrics metrics(font);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return std::ranges::all_of(s.toUcs4(),
                               [&metrics](char32_t c) { return metrics.inFontUcs4(c); });
}

} // namespace

bool ShowActive(toolkit::TForm& form) {
    Window(form).show();
    Window(form).activateWindow();
    // The offscreen platform exposes and activates a window within the events that follow.
    QApplication::processEvents();
    // Being shown is not enough: the window must also be exposed, so that it paints, and active,
    // so that its controls can have focus.
    return Window(form).windowHandle() != nullptr && Window(form).windowHandle()->isExposed() &&
           Window(form).isActiveWindow();
}

// Runs what is pending and returns; it does not wait for events still to come.
void PumpEvents() {
    QCoreApplication::processEvents();
}

// The queued connection holds the action back until a later pass over the events, even when the
// caller is on the application's own thread.
void Post(std::function<void()> action) {
    QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
}

std::string TitleOf(const toolkit::TForm& form) {
    return Window(form).windowTitle().toStdString();
}

std::string TextOf(const toolkit::TButton& button) {
    return As<QPushButton>(button).text().toStdString();
}

std::string TextOf(const toolkit::TEdit& edit) {
    return As<QLineEdit>(edit).text().toStdString();
}

std::string TextOf(const toolkit::TLabel& label) {
    return As<QLabel>(label).text().toStdString();
}

// Qt reports focus only within the active window, so ShowActive should have succeeded before this
// is asked.
bool HasFocus(const toolkit::TButton& button) {
    return As<QPushButton>(button).hasFocus();
}

bool HasFocus(const toolkit::TEdit& edit) {
    return As<QLineEdit>(edit).hasFocus();
}

// The position counts UTF-16 units from 0, before the first character, so it can differ from an
// index into the UTF-8 text.
int CaretOf(const toolkit::TEdit& edit) {
    return As<QLineEdit>(edit).cursorPosition();
}

void SetCaret(toolkit::TEdit& edit, int position) {
    As<QLineEdit>(edit).setCursorPosition(position);
}

// Includes the title bar and borders, which ClientOf leaves out; both are in screen coordinates
// for a top-level window.
TBox FrameOf(const toolkit::TForm& form) {
    return BoxOf(Window(form).frameGeometry());
}

TBox ClientOf(const toolkit::TForm& form) {
    return BoxOf(Window(form).geometry());
}

// A child's geometry is relative to its parent widget, not to the screen.
TBox BoundsOf(const toolkit::TButton& button) {
    return BoxOf(As<QPushButton>(button).geometry());
}

TBox BoundsOf(const toolkit::TEdit& edit) {
    return BoxOf(As<QLineEdit>(edit).geometry());
}

TBox BoundsOf(const toolkit::TLabel& label) {
    return BoxOf(As<QLabel>(label).geometry());
}

// Geometry needs no more than QWidget, so nothing here depends on which widget class draws the
// image.
TBox BoundsOf(const toolkit::TImage& image) {
    return BoxOf(As<QWidget>(image).geometry());
}

// Asks isHidden because isVisible is also false for a child whose window is not shown. The answer
// thus concerns the control's own state, not its window's.
bool IsVisible(const toolkit::TButton& button) {
    return !As<QPushButton>(button).isHidden();
}

bool IsVisible(const toolkit::TEdit& edit) {
    return !As<QLineEdit>(edit).isHidden();
}

bool IsVisible(const toolkit::TLabel& label) {
    return !As<QLabel>(label).isHidden();
}

bool IsVisible(const toolkit::TImage& image) {
    return !As<QWidget>(image).isHidden();
}

bool Running(const toolkit::TTimer& timer) {
    return timer.Platform().timer.isActive();
}

int IntervalOf(const toolkit::TTimer& timer) {
    return timer.Platform().timer.interval();
}

// In milliseconds; Qt gives -1 for a timer that is not running and 0 for one that is overdue.
int NextTickIn(const toolkit::TTimer& timer) {
    return timer.Platform().timer.remainingTime();
}

void Fire(toolkit::TTimer& timer) {
    // The timer's own signal, so that what it is connected to runs as it would after 8 ms.
    if (!QMetaObject::invokeMethod(&timer.Platform().timer, "timeout", Qt::DirectConnection)) {
        throw std::logic_error("the timer has no timeout signal to fire");
    }
}

// Reads the window back from the screen instead of asking the widgets to draw themselves again, so
// the shot holds what was really painted.
TShot Grab(toolkit::TForm& form) {
    if (Window(form).windowHandle() == nullptr || !Window(form).isVisible()) {
        throw std::logic_error("only a window that is shown can be read back");
    }
    // Repaints wait in the event queue, and without this pass the shot could show the state before
    // the last change.
    QCoreApplication::processEvents();
    return ShotOf(QGuiApplication::primaryScreen()->grabWindow(Window(form).winId()).toImage());
}

TShot IconOf(const toolkit::TForm& form, toolkit::TColor ground) {
    const QIcon icon = Window(form).windowIcon();
    if (icon.isNull()) {
        return {};
    }
    // The image has no alpha, so transparent parts of the icon take the colour `ground`. If the
    // icon offers only a smaller pixmap, the rest stays `ground` too.
    QImage drawn(32, 32, QImage::Format_RGB32);
    drawn.fill(QColor(toolkit::ToQRgb(ground)));
    QPainter painter(&drawn);
    painter.drawPixmap(0, 0, icon.pixmap(32, 32));
    // Drawing must be finished before the image under the painter is read.
    painter.end();
    return ShotOf(drawn);
}

TShot PictureOf(const toolkit::TBitmap& bitmap) {
    return ShotOf(toolkit::ImageOf(bitmap));
}

TShot PictureOf(toolkit::TImage& image) {
    return ShotOf(toolkit::ImageOf(image.Picture().Bitmap()));
}

TShot PictureOf(const toolkit::TJPEGImage& jpeg) {
    return ShotOf(toolkit::ImageOf(jpeg));
}

// Sends a press and a release to the middle of the button, so its own mouse handling decides
// whether a click results.
void Click(toolkit::TButton& button) {
    QTest::mouseClick(&As<QPushButton>(button), Qt::LeftButton);
}

void PressKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift) {
    SendKey(form, QEvent::KeyPress, key, shift, false);
}

void RepeatKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift) {
    // X11 and Wayland repeat a held key as a release and a press, both marked as repeats.
    SendKey(form, QEvent::KeyRelease, key, shift, true);
    // The release must come first: the pair then ends with the key down, as it is while the user
    // holds it.
    SendKey(form, QEvent::KeyPress, key, shift, true);
}

void ReleaseKey(toolkit::TForm& form, TKey key, toolkit::TShiftState shift) {
    SendKey(form, QEvent::KeyRelease, key, shift, false);
}

// QFontInfo tells which font was really matched, whereas the label's QFont only holds the family
// asked for.
std::string FaceOf(const toolkit::TLabel& label) {
    return QFontInfo(As<QLabel>(label).font()).family().toStdString();
}

// Gives pixels even when the font was set in points, where QFont's own pixelSize would be -1.
int PixelHeightOf(const toolkit::TForm& form) {
    return QFontInfo(Window(form).font()).pixelSize();
}

int PixelHeightOf(const toolkit::TButton& button) {
    return QFontInfo(As<QPushButton>(button).font()).pixelSize();
}

int PixelHeightOf(const toolkit::TEdit& edit) {
    return QFontInfo(As<QLineEdit>(edit).font()).pixelSize();
}

int PixelHeightOf(const toolkit::TLabel& label) {
    return QFontInfo(As<QLabel>(label).font()).pixelSize();
}

bool ShowsEveryCharacter(const toolkit::TButton& button, std::string_view text) {
    return HasGlyphs(As<QPushButton>(button).font(), text);
}

bool ShowsEveryCharacter(const toolkit::TLabel& label, std::string_view text) {
    return HasGlyphs(As<QLabel>(label).font(), text);
}

// Measures the given text in the label's font, whatever the label shows now. The advance is the
// room the text takes in a line, not the extent of its ink.
int TextWidthOf(const toolkit::TLabel& label, std::string_view text) {
    return QFontMetrics(As<QLabel>(label).font())
        .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int MessageBoxesOpen() {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The list also holds hidden windows, so a box that was closed but not yet deleted must
        // not count.
        open += qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible() ? 1 : 0;
    }
    return open;
}

void CloseMessageBoxes() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
            // Ends the box as its OK button would, so a caller waiting in exec gets Ok back. The
            // loop walks a list taken beforehand, which closing a box does not change.
            box->done(QMessageBox::Ok);
        }
    }
}

} // namespace zuka::test
