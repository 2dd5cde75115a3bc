// A picture control: shows its bitmap, optionally leaving out black, and offers its canvas.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "bitmap.h"
#include "controls.h"

namespace toolkit {

class TImage final : public TControl<QWidget> {
public:
    explicit TImage(TForm& parent);

    TPicture& Picture() { return picture_; }
    // The canvas of the picture's bitmap; an empty picture first gets a white bitmap of the
    // control's own size.
    TCanvas& Canvas();
    // A transparent picture leaves out its black pixels when it is shown.
    void SetTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPicture picture_;
    bool transparent_{false};
    // The picture with its black made see-through, made again after the picture changes: a
    // sprite is painted every tick, its picture changes once a spawn.
    QPixmap seeThrough_;
};

} // namespace toolkit
