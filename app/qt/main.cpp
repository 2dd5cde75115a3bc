// The program entry: starts the toolkit, names the desktop entry and runs the game until its
// window closes.
#include <QGuiApplication>

#include "app/entry.h"
#include "app/qt/startup.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    const auto application = zuka::StartApplication(argc, argv);
    // A Wayland compositor takes the window's app id from it, and with it the game's name and
    // icon.
    QGuiApplication::setDesktopFileName(ZUKA_APP_ID);
    return zuka::RunProgram(*application);
}
