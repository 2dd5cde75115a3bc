// The reference for the whole-process figures: a bare Qt Widgets window of the game's size with a
// button, an edit box, a label and an 8 ms timer, and nothing else. What the game costs beyond it
// is the game's own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.resize(378, 455);
    QPushButton button("Start", &window);
    button.setGeometry(32, 24, 75, 25);
    QLineEdit edit(&window);
    edit.setGeometry(120, 24, 121, 24);
    QLabel label("label", &window);
    label.setGeometry(272, 112, 86, 12);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(8);
    window.show();
    return QApplication::exec();
}
