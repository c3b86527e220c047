#include "app/startup.h"

#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QString>

#include "app/settings/language.h"
#include "base/constants.h"
#include "base/paths.h"
#include "chrome/winsys.h"

namespace vorn {

bool image_support_ok() {
    const auto formats = QImageReader::supportedImageFormats();
    for (const char* f : {"png", "jpeg", "ico", "webp"})
        if (!formats.contains(QByteArray(f)))
            return false;
    return true;
}

namespace {

QString missing_images_text() {
#ifdef _WIN32
    const char* how = "Reinstall %1 so that its imageformats folder is complete, then start it again.";
#else
    const char* how = "Install them with your package manager (on Debian or Ubuntu: sudo apt install "
                      "qt6-image-formats-plugins), then start %1 again.";
#endif
    return (QStringLiteral("%1 needs image support to draw its interface: the image format plugins that "
                           "read PNG, JPEG, ICO and WebP pictures could not be loaded.\n\n") +
            QString::fromUtf8(how))
        .arg(QString::fromUtf8(APP_NAME));
}

} // namespace

int start_program(int& argc, char** argv, const StartOptions& options) {
    // Qt finds its image plugins through the application object, so it is made before the check.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(APP_NAME));
    // The desktop entry is named after the taskbar identity; set before any window exists.
    QApplication::setDesktopFileName(QString::fromUtf8(APP_ID));
    set_app_identity(); // Windows' counterpart, before the first window (a message box counts)

    init_paths();
    std::error_code ec;
    std::filesystem::create_directories(paths().settings_dir, ec); // a failure leaves settings unsaved
    // Before any text is made, the error box's included.
    const std::string pick = read_language(language_file_beside(paths().settings));
    apply_language(resolve_language(pick, QLocale().uiLanguages()), !pick.empty());

    const bool images_ok = options.image_check ? options.image_check() : image_support_ok();
    if (!images_ok) {
        QMessageBox::critical(nullptr, QString::fromUtf8(APP_NAME), missing_images_text());
        return 1;
    }

    std::unique_ptr<QObject> main_window;
    if (options.make_main)
        main_window = options.make_main();
    QApplication::exec();
    // The window is gone; workers are abandoned where they stand (the caller quick-exits).
    main_window.reset();
    return 0;
}

} // namespace vorn
