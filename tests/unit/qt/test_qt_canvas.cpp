// The drawing surface as Qt sees it: the Qt font a toolkit font becomes, and the part of a
// picture control that Qt is asked to repaint.
// Qt only: QFont and Qt's paint events; on Windows the same work is a font handle and an
// invalidated rectangle.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QRegion>

#include "support/shown.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphics.h"
#include "toolkit/qt/native.h"

namespace zuka::test {
namespace {

// Catches a Qt font of another pixel size than the toolkit font's height (which
// CanvasFont.PointSizesAreTakenAt96PixelsPerInch pins for these points).
TEST(QtCanvasFont, TheQtFontHasTheToolkitFontsPixelHeight) {
    for (const int points : {8, 9, 12, 25}) {
        toolkit::TFont font;
        font.SetSize(points);
        EXPECT_EQ(toolkit::ToQFont(font).pixelSize(), font.Height) << points << " points";
    }
}

// Gathers the regions that one widget paints.
class PaintRecorder : public QObject {
public:
    QRegion Painted;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted += dynamic_cast<const QPaintEvent&>(*event).region();
        }
        return false;
    }
};

// Catches a whole-picture repaint for a few changed pixels, or a change left out of the repaint.
TEST(QtImageControl, ChangesRepaintOnlyTheirPart) {
    toolkit::TForm form;
    form.SetClientSize(200, 200);
    auto* ground = new toolkit::TImage(form);
    ground->SetBounds(0, 0, 200, 200);
    ground->Canvas();
    toolkit::TBitmap green;
    green.SetSize(10, 10);
    ASSERT_TRUE(ShowActive(form));
    PumpEvents();
    PaintRecorder recorder;
    ground->Platform().widget->installEventFilter(&recorder);

    toolkit::TCanvas& canvas = ground->Canvas();
    canvas.SetPixels(3, 3, toolkit::clRed);
    canvas.SetPixels(150, 170, toolkit::RGB(0, 0, 255));
    canvas.CopyRect(toolkit::TRect{.Left = 100, .Top = 20, .Right = 110, .Bottom = 30},
                    green.Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 10, .Bottom = 10});
    canvas.SetPixels(4, 3, toolkit::clRed); // a tile already asked for
    PumpEvents();
    ground->Platform().widget->removeEventFilter(&recorder);

    for (const QPoint changed :
         {QPoint(3, 3), QPoint(4, 3), QPoint(150, 170), QPoint(100, 20), QPoint(109, 29)}) {
        EXPECT_TRUE(recorder.Painted.contains(changed)) << changed.x() << "," << changed.y();
    }
    EXPECT_FALSE(recorder.Painted.contains(QPoint(190, 10))) << "far from every change";
    EXPECT_LT(recorder.Painted.boundingRect().width() * recorder.Painted.boundingRect().height(),
              200 * 200);
}

} // namespace
} // namespace zuka::test
