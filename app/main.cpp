// The program entry: starts the toolkit, creates the main window and runs until it closes.
#include <iostream>

#include "app/form1.h"
#include "toolkit/application.h"
#include "toolkit/exception.h"

int main(int argc, char** argv) {
    vcl::TApplication application(argc, argv);
    try {
        application.Initialize();
        application.SetTitle("ＺＵＫＡ");
        vcl::TApplication::SetDesktopFileName(ZUKA_APP_ID);
        zuka::Form1 = &application.CreateForm<zuka::TForm1>();
        application.Run();
    } catch (const vcl::Exception& e) {
        application.ShowException(e);
    }
    return 0;
}
