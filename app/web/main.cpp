// The program entry in the browser: starts the toolkit and builds the game's window on the page,
// which the browser's event loop then runs.
#include "app/entry.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    // The page runs on after main returns, and with it the application: it is never destroyed,
    // as the runtime stays until the page closes.
    static toolkit::TApplication application(argc, argv);
    return zuka::RunProgram(application);
}
