#include "app/options/optionspanel.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include "widgets/fonts.h"
#include "widgets/infopanel.h"
#include "widgets/shapes.h"

namespace vorn {

namespace {

// One notch of a wheel scrolls this far.
constexpr int WHEEL_STEP = 48;
// The scroll bar: its width and its distance from the card's right edge.
constexpr int BAR_W = 4;
constexpr int BAR_INSET = 7;
// Left clear below the card, so it never touches the bottom of the window or the screen.
constexpr int MARGIN = 12;

bool takes_tab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden();
}

} // namespace

OptionsPanel::OptionsPanel(QWidget* owner, const Palette& t, QWidget* anchor)
    : Popup(owner, t, 6), anchor_(anchor), owner_(owner) {
    setAccessibleName(tr("Options"));
    title_.text = tr("Options");
    title_.font = ui_font("Segoe UI Semibold", 10);
    title_.colour = t[Role::text];
    title_.anchor = Qt::AlignLeft | Qt::AlignTop;
    title_.wrap = W - 2 * PAD;
    title_.pos = QPointF(PAD, PAD);
    head_ = PAD + static_cast<int>(std::ceil(title_.bounds().height())) + 14;
    view_ = new QWidget(this);
    content_ = new QWidget(view_);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && content_->isAncestorOf(now))
            show_widget(now);
    });
}

void OptionsPanel::add_section(OptionsSection* s) {
    s->setParent(content_);
    s->theme(palette_at_open());
    sections_.push_back(s);
    connect(s, &OptionsSection::resized, this, &OptionsPanel::refit);
    if (opened_) {
        s->show();
        refit();
    }
}

int OptionsPanel::view_h() const {
    return std::max(0, h_ - head_ - PAD);
}

int OptionsPanel::max_scroll() const {
    return std::max(0, content_h_ - view_h());
}

void OptionsPanel::scroll_to(int y) {
    const int to = std::clamp(y, 0, max_scroll());
    if (to == scroll_)
        return;
    scroll_ = to;
    content_->move(0, -scroll_);
    update();
}

void OptionsPanel::show_widget(QWidget* w) {
    const QRect r(w->mapTo(content_, QPoint(0, 0)), w->size());
    // A little of what is around the field comes into view with it; going up, its section's caption and
    // the sentences above the field too, when they fit with it.
    constexpr int AROUND = 8;
    if (r.top() - AROUND < scroll_) {
        int top = r.top() - AROUND;
        for (QWidget* p = w->parentWidget(); p && p != content_; p = p->parentWidget())
            if (auto* s = qobject_cast<OptionsSection*>(p); s && r.bottom() + AROUND - s->y() <= view_h())
                top = s->y();
        scroll_to(top);
    } else if (r.bottom() + AROUND > scroll_ + view_h()) {
        scroll_to(r.bottom() + AROUND - view_h());
    }
}

void OptionsPanel::refit() {
    const int inner = W - 2 * PAD;
    int y = 0;
    for (OptionsSection* s : sections_) {
        if (y > 0)
            y += GAP;
        s->move(0, y);
        y += s->lay_out(inner);
    }
    content_h_ = y;
    content_->resize(inner, y);
    const int h =
        std::max(std::min(head_ + content_h_ + PAD, max_h_), std::min(MIN_H, head_ + content_h_ + PAD));
    if (h != h_) {
        h_ = h;
        photo_ = layered(Look{ShapePart{0, 0, W, h_, 16, palette_at_open()[Role::card],
                                        palette_at_open()[Role::border], 1}},
                         owner_ ? owner_->devicePixelRatio() : devicePixelRatio());
        if (opened_)
            resize(W, h_);
    }
    view_->setGeometry(PAD, head_, inner, view_h());
    scroll_to(scroll_);
    content_->move(0, -scroll_);
    update();
}

void OptionsPanel::open() {
    int x = 0, y0 = 0;
    max_h_ = MAX_H;
    if (anchor_) {
        const QPoint a = anchor_->mapToGlobal(QPoint(0, 0));
        const QScreen* screen = anchor_->screen();
        const QRect whole = screen ? screen->geometry() : QRect();
        x = info_panel_x(a.x(), anchor_->width(), whole.x(), whole.width(), W);
        y0 = a.y() + anchor_->height() + 6;
        // Within the screen's work area and the window, whichever ends first.
        int bottom = screen ? screen->availableGeometry().bottom() : y0 + max_h_;
        if (owner_)
            bottom = std::min(bottom, owner_->window()->geometry().bottom());
        max_h_ = std::clamp(bottom - MARGIN - y0, MIN_H, MAX_H);
    }
    refit();
    const auto first_field = [this]() -> QWidget* {
        for (OptionsSection* s : sections_)
            for (QWidget* w : s->findChildren<QWidget*>())
                if (takes_tab(w))
                    return w;
        return nullptr;
    };
    if (QWidget* w = first_field())
        w->setFocus(Qt::TabFocusReason);
    opened_ = true;
    open_at(x, y0, W, h_);
}

void OptionsPanel::mousePressEvent(QMouseEvent* e) {
    // A press on the card itself (between its fields) keeps it open; one anywhere else closes it.
    if (rect().contains(e->position().toPoint())) {
        e->accept();
        return;
    }
    Popup::mousePressEvent(e);
}

void OptionsPanel::wheelEvent(QWheelEvent* e) {
    const int notches = e->angleDelta().y() / 120;
    const int pixels = notches != 0 ? notches * WHEEL_STEP : e->pixelDelta().y();
    scroll_to(scroll_ - pixels);
    e->accept();
}

void OptionsPanel::draw(QPainter& p) {
    p.drawImage(0, 0, photo_);
    title_.draw(p);
    if (max_scroll() > 0) {
        // The bar's length is the share of the sections in view, its place how far they are scrolled.
        const double vh = view_h();
        const double len = std::max(24.0, vh * vh / content_h_);
        const double top = head_ + (vh - len) * scroll_ / max_scroll();
        QColor c = palette_at_open()[Role::faint];
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(W - BAR_INSET - BAR_W, top, BAR_W, len), BAR_W / 2.0, BAR_W / 2.0);
    }
    // The fade-out window paints only this picture, so the sections join it there.
    if (closing())
        view_->render(&p, view_->pos(), QRegion(), QWidget::DrawChildren);
}

bool toggle_options_panel(QPointer<OptionsPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor) {
    if (panel && !panel->closing()) {
        panel->close_popup();
        panel = nullptr;
        return false;
    }
    panel = new OptionsPanel(owner, t, anchor);
    return true;
}

} // namespace vorn
