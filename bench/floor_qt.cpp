// Qt's own floor for a game that repaints every 8 ms: the bare window's timer plus the smallest
// repaint, or plus the game's two sprites moved over a field picture with no rules at all. What
// these cost is what any Qt Widgets program pays for one repaint a tick on this display.
//
// Usage: floor_qt pixel|sprites|composed
//   pixel     one pixel of an opaque picture repainted each tick
//   sprites   two 35 x 30 pictures with see-through corners moved down a pixel each tick over a
//             210 x 360 field picture, as the game's falling pair moves
//   composed  the same two pictures painted by the field itself, which repaints where they were
//             and are: no widget moves
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

constexpr int TickMilliseconds = 8;
constexpr int FieldLeft = 32;
constexpr int FieldTop = 72;
constexpr int FieldWidth = 210;
constexpr int FieldHeight = 360;
constexpr int SpriteWidth = 35;
constexpr int SpriteHeight = 30;
constexpr int FallRange = FieldHeight - SpriteHeight;

// A widget that shows one picture; opaque when the picture is.
class Picture final : public QWidget {
public:
    Picture(QWidget& parent, QImage image) : QWidget(&parent), image_(std::move(image)) {
        setAttribute(Qt::WA_OpaquePaintEvent, !image_.hasAlphaChannel());
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

// The field picture with the two block pictures painted over it at a height that falls.
class ComposedField final : public QWidget {
public:
    ComposedField(QWidget& parent, QImage field, QImage block)
        : QWidget(&parent), field_(std::move(field)), block_(std::move(block)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void Fall() {
        const QRect before = Pair();
        fallen_ = (fallen_ + 1) % FallRange;
        update(before | Pair());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), field_, event->rect());
        painter.drawImage(Pair().topLeft(), block_);
        painter.drawImage(Pair().topLeft() + QPoint(SpriteWidth, 0), block_);
    }

private:
    [[nodiscard]] QRect Pair() const {
        return {2 * SpriteWidth, fallen_, 2 * SpriteWidth, SpriteHeight};
    }

    QImage field_;
    QImage block_;
    int fallen_{0};
};

QImage FieldPicture() {
    QImage image(FieldWidth, FieldHeight, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// A block picture whose four corners show what lies beneath.
QImage SpritePicture() {
    QImage image(SpriteWidth, SpriteHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::green);
    for (const auto& [x, y] : {std::pair{0, 0},
                               {SpriteWidth - 1, 0},
                               {0, SpriteHeight - 1},
                               {SpriteWidth - 1, SpriteHeight - 1}}) {
        image.setPixel(x, y, 0);
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    const bool sprites = mode == "sprites";
    const bool composed = mode == "composed";
    if (!sprites && !composed && mode != "pixel") {
        std::fputs("usage: floor_qt pixel|sprites|composed\n", stderr);
        return 2;
    }
    // The game sends its repaints down the X socket, not through shared memory.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("floor");
    window.resize(378, 455);
    auto* field = new Picture(window, FieldPicture());
    field->setGeometry(FieldLeft, FieldTop, FieldWidth, FieldHeight);
    auto* block1 = new Picture(window, SpritePicture());
    auto* block2 = new Picture(window, SpritePicture());
    block1->setGeometry(FieldLeft + (2 * SpriteWidth), FieldTop, SpriteWidth, SpriteHeight);
    block2->setGeometry(FieldLeft + (3 * SpriteWidth), FieldTop, SpriteWidth, SpriteHeight);
    block1->setVisible(sprites);
    block2->setVisible(sprites);
    auto* composedField = new ComposedField(window, FieldPicture(), SpritePicture());
    composedField->setGeometry(FieldLeft, FieldTop, FieldWidth, FieldHeight);
    composedField->setVisible(composed);

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int fallen = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (composed) {
            composedField->Fall();
            return;
        }
        if (!sprites) {
            field->update(0, 0, 1, 1);
            return;
        }
        fallen = (fallen + 1) % FallRange;
        block1->move(block1->x(), FieldTop + fallen);
        block2->move(block2->x(), FieldTop + fallen);
    });
    timer.start(TickMilliseconds);
    window.show();
    return QApplication::exec();
}
