// Links that reach the window from outside the link box: the clipboard as the window comes to the front,
// another start of the program, and drops.
#include <QClipboard>
#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMimeData>

#include "app/session/session.h"
#include "app/window/downloadform.h"
#include "app/window/dropveil.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "engine/core/load.h"
#include "net/handoff.h"

namespace vorn {

void MainWindow::check_clipboard() {
    if (!link_settings_.offer_copied_link || !isActiveWindow())
        return;
    const QClipboard* clip = QGuiApplication::clipboard();
    const QString text = clip ? clip->text().trimmed() : QString();
    // Once per link: a link seen before, or the one in the link box, is not offered again.
    if (text.isEmpty() || text.size() > 4096 || text == copied_link_ || !looks_like_url(text.toStdString()))
        return;
    copied_link_ = text;
    if (text.toStdString() == form_->choices().link)
        return;
    offer_ = Offer::copied_link;
    status_->show_offer(tr("Load the copied link"));
}

void MainWindow::listen_for_starts(std::unique_ptr<HandoffServer> server) {
    handoff_ = std::move(server);
    if (!handoff_)
        return;
    connect(handoff_.get(), &HandoffServer::itemsArrived, this, [this](const QStringList& items) {
        qInfo("Another start handed over %lld item(s).", static_cast<long long>(items.size()));
        bring_to_front();
        take_items(items);
    });
}

void MainWindow::take_items(const QStringList& items) {
    if (!items.isEmpty())
        take_links(harvest_items(items));
}

void MainWindow::take_links(const Harvest& h) {
    if (h.links.isEmpty()) {
        if (!h.refused.isEmpty())
            set_status(h.refused.front(), StatusKind::bad);
        return;
    }
    if (h.links.size() == 1) {
        form_->set_link(h.links.front());
        session_->load(h.links.front().toStdString());
        return;
    }
    std::vector<std::string> links;
    for (const QString& l : h.links)
        links.push_back(l.toStdString());
    remember();
    session_->queue_links(links, form_->choices());
    show_downloads();
}

namespace {

// What a drag holds, read once as it enters: the links and the sentence the veil shows.
Harvest dragged(const QMimeData* data) {
    return data ? harvest_drop(*data) : Harvest{.links = {}, .refused = {}};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    const Harvest h = dragged(e->mimeData());
    const QRect body(0, form_->y(), width(), height() - form_->y());
    if (h.links.isEmpty()) {
        veil_->show_over(body, tr("There is no link to drop here"), true);
        // Taken in so the veil can say so; the drop is refused and only the status line says why.
    } else {
        veil_->show_over(body,
                         h.links.size() == 1
                             ? tr("Drop to load the link")
                             : tr("Drop to queue %n links", nullptr, static_cast<int>(h.links.size())),
                         false);
    }
    // Always a copy: a source asked to move would delete what it gave.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* e) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* e) {
    veil_->fade_out();
    QWidget::dragLeaveEvent(e);
}

void MainWindow::dropEvent(QDropEvent* e) {
    veil_->fade_out();
    const Harvest h = dragged(e->mimeData());
    if (h.links.isEmpty()) {
        e->ignore(); // the source keeps what it gave as it was
    } else {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
    take_links(h);
}

} // namespace vorn
