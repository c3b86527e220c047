/*
 * Builds the options card from top to bottom in the constructor: a running y places each text and
 * control, and its last value gives the card's height. place then makes the card's background
 * image and opens the pop-up under its anchor. From there draw paints the image, the texts and the
 * note, while the controls paint themselves until the card closes. A user's choice leaves as a
 * signal, and the owner answers through set_sign_in and set_note.
 */
#include "app/optionspanel.h"

#include <cmath>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "app/languagesection.h"
#include "widgets/fonts.h"
#include "widgets/infopanel.h"
#include "widgets/select.h"
#include "widgets/shapes.h"
#include "widgets/toggle.h"

namespace vorn {

OptionsPanel::OptionsPanel(QWidget* owner, const Palette& t, QWidget* anchor,
                           const std::vector<std::string>& sign_in, const std::string& current,
                           bool offer_copied_link)
    : Popup(owner, t, 6) {
    setAccessibleName(tr("Options"));
    const int wrap = W - 2 * PAD;
    const auto text = [&](const QString& s, const QFont& f, Role role) {
        TextItem item;
        item.text = s;
        item.font = f;
        item.colour = t[role];
        item.anchor = Qt::AlignLeft | Qt::AlignTop;
        item.wrap = wrap;
        return item;
    };
    const QFont body = ui_font("Segoe UI", 9);
    int y = PAD;
    // Moves the shared y on by the item's wrapped height, so the order of the calls is the order
    // on the card.
    const auto add = [&](TextItem item, int after) {
        item.pos = QPointF(PAD, y);
        y += static_cast<int>(std::ceil(item.bounds().height())) + after;
        texts_.push_back(std::move(item));
    };
    add(text(tr("Options"), ui_font("Segoe UI Semibold", 10), Role::text), 14);
    add(text(tr("Sign in with"), body, Role::text), 2);
    add(text(tr("Sites that want a signed-in user read the cookies of the browser you pick, where the "
                "browser keeps them."),
             body, Role::dim),
        8);

    sign_in_ = new Select(this, sign_in,
                          {.radius = 10, .height = FIELD_H, .width = wrap, .font = ui_font("Segoe UI", 9)});
    sign_in_->set(current);
    sign_in_->setAccessibleName(tr("Sign in with"));
    sign_in_->setGeometry(PAD, y, wrap, FIELD_H);
    // The keyboard stays with the window's focused field, as in every pop-up; the card's own keys step the
    // value.
    sign_in_->setFocusPolicy(Qt::NoFocus);
    sign_in_->theme(t);
    connect(sign_in_, &Select::valueChanged, this, &OptionsPanel::signInChosen);
    y += FIELD_H + 6;

    // Kept out of texts_ and given its place now, while y is right for it; set_note later changes
    // nothing but the text.
    note_ = text(QString(), body, Role::bad);
    note_.pos = QPointF(PAD, y);
    // Room for a two-line refusal, so the card does not jump when one appears.
    const QFontMetrics fm(body);
    y += 2 * fm.lineSpacing() + 6;

    copied_link_ =
        new Toggle(this, tr("Offer a link I copy"), {.checked = offer_copied_link, .on = Role::card});
    copied_link_->setAccessibleName(tr("Offer a link I copy"));
    copied_link_->setGeometry(PAD, y, wrap, Toggle::H);
    // Pointer and screen reader only, as the info panel's switches: the keyboard stays with the window's
    // focused field.
    copied_link_->setFocusPolicy(Qt::NoFocus);
    copied_link_->theme(t);
    connect(copied_link_, &Toggle::toggled, this, &OptionsPanel::copiedLinkOfferToggled);
    y += Toggle::H + 4;
    add(text(tr("When the window comes to the front with a new link on the clipboard, the status line "
                "offers to load it."),
             body, Role::dim),
        0);
    // No member holds this section: its parent owns it, and draw finds it again among the
    // children.
    auto* language = new LanguageSection(this, t, wrap);
    language->move(PAD, y + 16);
    y += 16 + language->height();
    // The height is known only here, and place needs it for both the image and the window, so
    // place comes last.
    h_ = y + PAD;
    place(anchor, owner);
}

void OptionsPanel::place(QWidget* anchor, QWidget* owner) {
    // The image is made at the owner's pixel ratio when there is an owner, and at the card's own
    // otherwise.
    photo_ = layered(
        Look{ShapePart{0, 0, W, h_, 16, palette_at_open()[Role::card], palette_at_open()[Role::border], 1}},
        owner ? owner->devicePixelRatio() : devicePixelRatio());
    int x = 0, y0 = 0;
    if (anchor) {
        const QPoint a = anchor->mapToGlobal(QPoint(0, 0));
        const QScreen* screen = anchor->screen();
        const QRect whole = screen ? screen->geometry() : QRect();
        x = info_panel_x(a.x(), anchor->width(), whole.x(), whole.width(), W);
        // Six pixels below the anchor: one at y 100 and 40 high opens the card at 146.
        y0 = a.y() + anchor->height() + 6;
    }
    open_at(x, y0, W, h_);
}

void OptionsPanel::set_sign_in(const std::string& value) {
    sign_in_->set(value);
}

void OptionsPanel::set_note(const QString& text) {
    note_.text = text;
    update();
}

void OptionsPanel::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
        sign_in_->step(-1);
        return;
    case Qt::Key_Down:
        sign_in_->step(1);
        return;
    case Qt::Key_Home:
        sign_in_->to_end(false);
        return;
    case Qt::Key_End:
        sign_in_->to_end(true);
        return;
    default:
        Popup::keyPressEvent(e);
    }
}

void OptionsPanel::draw(QPainter& p) {
    p.drawImage(0, 0, photo_);
    for (const TextItem& t : texts_)
        t.draw(p);
    if (!note_.text.isEmpty())
        note_.draw(p);
    // The fade-out window paints only this picture, so the field joins it there.
    if (closing()) {
        // Without the DrawWindowBackground flag the controls are drawn with no background fill of
        // their own, so the card image stays visible around them.
        sign_in_->render(&p, sign_in_->pos(), QRegion(), QWidget::DrawChildren);
        copied_link_->render(&p, copied_link_->pos(), QRegion(), QWidget::DrawChildren);
        for (LanguageSection* s : findChildren<LanguageSection*>())
            s->render(&p, s->pos(), QRegion(), QWidget::DrawChildren);
    }
}

void show_options_panel(QPointer<OptionsPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor,
                        const std::vector<std::string>& sign_in, const std::string& current,
                        bool offer_copied_link) {
    // A QPointer turns null when its panel is deleted, so a destroyed card and one still fading
    // out both count as closed, and the click opens a new one.
    if (panel && !panel->closing()) {
        panel->close_popup();
        // Let go at once, so the next click does not depend on how far the old card has got with
        // closing.
        panel = nullptr;
        return;
    }
    panel = new OptionsPanel(owner, t, anchor, sign_in, current, offer_copied_link);
}

} // namespace vorn
