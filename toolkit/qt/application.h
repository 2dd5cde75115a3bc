// The application object over Qt's: the message loop, the pump and the message box.
#pragma once

#include <QApplication>
#include <memory>

#include "toolkit/application_base.h"

namespace toolkit {

class TApplication final : public TApplicationBase {
public:
    // Starts Qt; there is one application object in a process.
    TApplication(int& argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Prepares the fonts and the icon; call once before creating forms.
    void Initialize();
    // Shows the main window and runs the message loop until it closes.
    void Run();
    // The event pump: dispatches every pending event, then returns.
    void ProcessMessages();

private:
    std::unique_ptr<QApplication> qt_;
};

} // namespace toolkit
