// The program entry: starts the toolkit, names the desktop entry and runs the game until its
// window closes.
#include "app/entry.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    toolkit::TApplication application(argc, argv);
    toolkit::TApplication::SetDesktopFileName(ZUKA_APP_ID);
    return zuka::RunProgram(application);
}
