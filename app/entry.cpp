#include "app/entry.h"

#include <stdexcept>

#include "app/form1.h"
#include "toolkit/application.h"

namespace zuka {

int RunProgram(toolkit::TApplication& application) {
    try {
        application.Initialize();
        application.Title = "ＺＵＫＡ";
        Form1 = &application.CreateForm<TForm1>();
        application.Run();
    } catch (const std::exception& e) {
        // Whatever stopped the start, a missing resource or memory running out, the player reads
        // why.
        application.ShowException(e);
    } catch (...) {
        application.ShowException(std::runtime_error("an unknown error occurred"));
    }
    return 0;
}

} // namespace zuka
