#include "chrome/winsys.h"

#include <cmath>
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

QScreen* screen_of(QWidget* root) {
    if (root && root->screen())
        return root->screen();
    return QGuiApplication::primaryScreen();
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
    QScreen* screen = screen_of(root);
#ifdef _WIN32
    const QRect whole(QPoint(0, 0), screen ? screen->geometry().size() : QSize());
    const std::optional<winsys::Rect> r = winsys::work_area(api());
    if (!r)
        return whole;
    // The system answers in device pixels, the toolkit places windows in logical ones.
    const double dpr = screen ? screen->devicePixelRatio() : 1.0;
    const auto logical = [dpr](std::int32_t v) { return int(std::lround(v / dpr)); };
    return QRect(QPoint(logical(r->left), logical(r->top)), QPoint(logical(r->right), logical(r->bottom)))
        .adjusted(0, 0, -1, -1);
#else
    return screen ? screen->availableGeometry() : QRect();
#endif
}

} // namespace vorn
