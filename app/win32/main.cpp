// The program entry on Windows: starts the toolkit and runs the game until its window closes.
#include "app/entry.h"
#include "toolkit/application.h"

int main(int argc, char** argv) {
    toolkit::TApplication application(argc, argv);
    return zuka::RunProgram(application);
}
