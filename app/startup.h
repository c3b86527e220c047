#pragma once
// Start-up: folders, the application object, the image-support check, then the main window.
#include <functional>
#include <memory>

#include <QObject>

namespace vorn {

// True when the image plugins the interface draws with (PNG, JPEG, ICO, WebP) can be loaded.
bool image_support_ok();

struct StartOptions {
    std::function<bool()> image_check = image_support_ok;
    // Builds the main window controller; it lives until the event loop returns.
    std::function<std::unique_ptr<QObject>()> make_main;
};

// Runs the program and returns its exit status: 1 after the error box when image support is missing,
// otherwise 0 once the event loop has returned. The caller ends the process at once with that status.
int start_program(int& argc, char** argv, const StartOptions& options);

} // namespace vorn
