// The program entry: starts the toolkit, names the desktop entry and runs the game until its
// window closes.
#include "app/entry.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    vcl::TApplication application(argc, argv);
    vcl::TApplication::SetDesktopFileName(ZUKA_APP_ID);
    return zuka::RunProgram(application);
}
