#include <cstdlib>

#include <QWidget>

#include "app/constants.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    vorn::StartOptions options;
    options.make_main = [] {
        auto w = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::Window);
        w->setWindowTitle(QString::fromUtf8(vorn::APP_NAME));
        w->resize(vorn::WIN_W, 480);
        w->show();
        return std::unique_ptr<QObject>(std::move(w));
    };
    const int status = vorn::start_program(argc, argv, options);
    // Nothing is waited for: a running load or download ends with the process.
    std::quick_exit(status);
}
