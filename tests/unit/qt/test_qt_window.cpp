// The main window's controls as Qt keeps them.
// Qt only: Qt stacks a window's children in the order of its list of them, which a test reads;
// windowless picture controls on Windows are stacked by the order their window paints them.
#include <gtest/gtest.h>

#include <QObject>
#include <QWidget>

#include <string>

#include "support/rules_fixture.h"
#include "toolkit/qt/native.h"

namespace zuka::test {
namespace {

using QtWindow = RulesFixture;

struct TControlOrder {
    const char* Name;
    QWidget* (*Of)(TForm1&);
};

template <auto Member> QWidget* WidgetOf(TForm1& form) {
    return (form.*Member)->Platform().widget.get();
}

// In creation order, which is also the stacking order of the pictures.
const TControlOrder Order[] = {
    {.Name = "ImageLB", .Of = WidgetOf<&TForm1::ImageLB>},
    {.Name = "ImageL", .Of = WidgetOf<&TForm1::ImageL>},
    {.Name = "Image1L", .Of = WidgetOf<&TForm1::Image1L>},
    {.Name = "Image2L", .Of = WidgetOf<&TForm1::Image2L>},
    {.Name = "Image5", .Of = WidgetOf<&TForm1::Image5>},
    {.Name = "Image6", .Of = WidgetOf<&TForm1::Image6>},
    {.Name = "Image7", .Of = WidgetOf<&TForm1::Image7>},
    {.Name = "Image8", .Of = WidgetOf<&TForm1::Image8>},
    {.Name = "Image9", .Of = WidgetOf<&TForm1::Image9>},
    {.Name = "Button1", .Of = WidgetOf<&TForm1::Button1>},
    {.Name = "EditL", .Of = WidgetOf<&TForm1::EditL>},
};

// Catches a control missing from the window, or a picture stacked under an earlier one, where a
// sprite or a later template would be hidden.
TEST_F(QtWindow, PictureControlsStackInCreationOrder) {
    const QObjectList& children = Form().Platform().window.children();
    int previous = -1;
    for (const TControlOrder& c : Order) {
        const int index = static_cast<int>(children.indexOf(c.Of(Form())));
        ASSERT_GE(index, 0) << c.Name << " is not on the window";
        if (std::string(c.Name).starts_with("Image")) {
            EXPECT_GT(index, previous) << c.Name << " lies under an earlier picture";
            previous = index;
        }
    }
}

} // namespace
} // namespace zuka::test
