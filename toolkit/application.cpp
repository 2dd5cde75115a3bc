#include "application.h"

#include <QIcon>
#include <QMessageBox>
#include <iostream>

#include "fonts.h"
#include "resource_stream.h"

namespace vcl {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    InstallFontSubstitutes();
    const std::string icon = ResourcePath("MAINICON", RT_GROUP_ICON);
    QApplication::setWindowIcon(QIcon(QString::fromStdString(icon)));
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::ProcessMessages() {
    ++pumpCount_;
    if (OnProcessMessages) {
        OnProcessMessages();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const std::exception& e) {
    const std::string message = e.what();
    if (ExceptionDisplay) {
        ExceptionDisplay(message);
        return;
    }
    // A handler that keeps failing while a box is open (a timer tick, say) must not stack up
    // one box per tick.
    if (showing_) {
        std::cerr << message << '\n';
        return;
    }
    showing_ = true;
    QWidget* parent = mainForm_ != nullptr ? &mainForm_->ClientWidget() : nullptr;
    QMessageBox::critical(parent, QString::fromStdString(title_), QString::fromStdString(message));
    showing_ = false;
}

void CallGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        if (Application != nullptr) {
            Application->ShowException(e);
        } else {
            std::cerr << e.what() << '\n';
        }
    } catch (...) {
        const std::runtime_error unknown("an unknown error occurred");
        if (Application != nullptr) {
            Application->ShowException(unknown);
        } else {
            std::cerr << unknown.what() << '\n';
        }
    }
}

} // namespace vcl
