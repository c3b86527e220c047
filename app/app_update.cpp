// The notify-only update check and its notice in the status line.
#include <QDesktopServices>
#include <QUrl>

#include "app/app.h"
#include "app/statusline.h"
#include "base/constants.h"
#include "update/update.h"
#include "widgets/palette.h"

namespace vorn {

void App::check_for_update() {
    check_async(
        UPDATE_APP_ID,
        [gui = gui_, this](const std::optional<UpdateNotice>& found) {
            if (found)
                gui.post([this, n = *found] { show_notice(n); });
        },
        std::string(APP_VERSION), cfg_.update);
}

void App::show_notice(const UpdateNotice& n) {
    w_.status->setText(
        QStringLiteral("Version %1 is available - click to download").arg(QString::fromStdString(n.version)));
    QPalette p = w_.status->palette();
    p.setColor(QPalette::WindowText, palette_[Role::accent]);
    w_.status->setPalette(p);
    status_kind_ = "accent"; // theme painting keeps the notice in the accent colour
    const QUrl url(QString::fromStdString(n.url));
    w_.status->set_action([url] { QDesktopServices::openUrl(url); });
}

} // namespace vorn
