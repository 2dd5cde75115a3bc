#include "app/entry.h"

#include "app/form1.h"
#include "toolkit/application.h"

namespace zuka {

int RunProgram(toolkit::TApplication& application) {
    try {
        application.Initialize();
        application.Title = "ＺＵＫＡ";
        Form1 = &application.CreateForm<TForm1>();
        application.Run();
    } catch (const toolkit::Exception& e) {
        application.ShowException(e);
    }
    return 0;
}

} // namespace zuka
