#include "chrome/winsys.h"

#include <system_error>

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

#include "base/paths.h"
#include "chrome/brand.h"

namespace vorn {
namespace {

const winsys::Api& api() {
#ifdef _WIN32
    return winsys::system_api();
#else
    // No Windows here: every call is unavailable and the toolkit's equivalents take over.
    static const winsys::Api none;
    return none;
#endif
}

} // namespace

WinHandle window_handle(QWidget* root) {
    if (!root)
        return 0;
    // winId() makes the toolkit create the native window if it does not exist yet.
    const auto id = static_cast<WinHandle>(root->winId());
    return winsys::frame_handle(api(), id);
}

void dwm(WinHandle hwnd, unsigned attr, int value) {
    winsys::dwm(api(), hwnd, attr, value);
}

void set_window_border(WinHandle hwnd, std::string_view hex_color) {
    winsys::set_window_border(api(), hwnd, hex_color);
}

void claim_taskbar(QWidget* root, WinHandle hwnd) {
    winsys::claim_taskbar(api(), hwnd, [root] {
        // A changed extended style takes effect on a shown window only after it is shown again.
        if (root) {
            root->hide();
            root->show();
        }
    });
}

void set_app_identity() {
    winsys::set_app_identity(api());
}

void set_window_icon(QWidget* root, WinHandle hwnd) {
    set_window_icon(root, hwnd, paths().icon_path);
}

void set_window_icon(QWidget* root, WinHandle hwnd, const std::filesystem::path& icon) {
#ifndef _WIN32
    // The desktop's counterpart of the taskbar identity.
    QGuiApplication::setDesktopFileName(
        QString::fromLatin1(winsys::APP_USER_MODEL_ID.data(), qsizetype(winsys::APP_USER_MODEL_ID.size())));
#endif
    std::error_code ec;
    const bool exists = !icon.empty() && std::filesystem::is_regular_file(icon, ec);
    winsys::set_window_icon(api(), hwnd, icon.wstring(), exists, [root, &icon] {
        if (!root)
            return;
        const QIcon qicon = window_icon(icon);
        if (!qicon.isNull())
            root->setWindowIcon(qicon);
    });
}

void minimise_window(QWidget* root, WinHandle hwnd) {
    if (!winsys::minimise(api(), hwnd) && root)
        root->showMinimized();
}

QRect work_area(QWidget* root) {
#ifdef _WIN32
    // The work area is the primary display's, in its device pixels: its scale converts it, not that of
    // the display the window happens to be on.
    (void)root;
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect whole(QPoint(0, 0), primary ? primary->geometry().size() : QSize());
    const std::optional<winsys::Rect> r =
        winsys::logical_work_area(api(), primary ? primary->devicePixelRatio() : 1.0);
    if (!r)
        return whole;
    return QRect(QPoint(r->left, r->top), QPoint(r->right, r->bottom)).adjusted(0, 0, -1, -1);
#else
    const QScreen* screen = root && root->screen() ? root->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
#endif
}

} // namespace vorn
