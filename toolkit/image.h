// A picture control: shows its bitmap, optionally leaving out black, and offers its canvas.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include "canvas.h"
#include "control.h"
#include "picture.h"

namespace toolkit {

class TForm;

class TImage final : public QWidget, public TControl {
public:
    explicit TImage(TForm& parent);

    TPicture& Picture() { return picture_; }
    // The canvas of the picture's bitmap; an empty picture first gets a white bitmap of the
    // control's own size.
    TCanvas& Canvas();

    // A transparent picture leaves out its black pixels when it is shown. The getter is read back
    // by the tests of a spawn.
    [[nodiscard]] bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PictureChanged(const QRect& area);

    TPicture picture_;
    bool transparent_{false};
    // What has been asked to repaint since the last paint: one box, so that a change inside it
    // costs nothing more and a landing's many small changes make one repaint.
    QRect repaintPending_;
    // The picture with its black made see-through, rebuilt only after the picture changes.
    QImage transparentCache_;
    bool cacheValid_{false};
};

} // namespace toolkit
