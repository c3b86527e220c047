#include "app/optionspanel.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "app/infilesection.h"
#include "app/sponsorblocksection.h"
#include "app/subtitlessection.h"
#include "widgets/fonts.h"
#include "widgets/infopanel.h"
#include "widgets/select.h"
#include "widgets/shapes.h"
#include "widgets/toggle.h"

namespace vorn {

OptionsPanel::OptionsPanel(QWidget* owner, const Palette& t, QWidget* anchor,
                           const std::vector<std::string>& sign_in, const std::string& current,
                           bool offer_copied_link, const ContentCard& content)
    : Popup(owner, t, 6), content_(content.options) {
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
        14);
    // Subtitles and what goes into the file under the rows above; SponsorBlock in a second column, so the
    // card stays within a 1366 x 768 screen.
    sections_ = {new SubtitlesSection(this, content.options, content.tracks),
                 new InFileSection(this, content.options), new SponsorBlockSection(this, content.options)};
    // The second column starts level with the first option's caption.
    int column_y[2] = {y, static_cast<int>(texts_[1].pos.y())};
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        OptionSection* section = sections_[i];
        const int col = i == 2 ? 1 : 0;
        section->setGeometry(PAD + col * (wrap + PAD), column_y[col], wrap, section->lay_out(wrap));
        section->theme(t);
        column_y[col] += section->height() + 14;
        connect(section, &OptionSection::changed, this, [this] {
            for (const OptionSection* each : sections_)
                each->apply(content_);
            Q_EMIT contentChanged(content_);
        });
    }
    w_ = 2 * wrap + 3 * PAD;
    h_ = std::max(column_y[0], column_y[1]) - 14 + PAD;
    place(anchor, owner);
}

void OptionsPanel::place(QWidget* anchor, QWidget* owner) {
    photo_ = layered(
        Look{ShapePart{0, 0, w_, h_, 16, palette_at_open()[Role::card], palette_at_open()[Role::border], 1}},
        owner ? owner->devicePixelRatio() : devicePixelRatio());
    int x = 0, y0 = 0;
    if (anchor) {
        const QPoint a = anchor->mapToGlobal(QPoint(0, 0));
        const QScreen* screen = anchor->screen();
        const QRect whole = screen ? screen->geometry() : QRect();
        x = info_panel_x(a.x(), anchor->width(), whole.x(), whole.width(), w_);
        y0 = a.y() + anchor->height() + 6;
    }
    open_at(x, y0, w_, h_);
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
        sign_in_->render(&p, sign_in_->pos(), QRegion(), QWidget::DrawChildren);
        copied_link_->render(&p, copied_link_->pos(), QRegion(), QWidget::DrawChildren);
        for (OptionSection* section : sections_)
            section->render(&p, section->pos(), QRegion(), QWidget::DrawChildren);
    }
}

void show_options_panel(QPointer<OptionsPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor,
                        const std::vector<std::string>& sign_in, const std::string& current,
                        bool offer_copied_link, const ContentCard& content) {
    if (panel && !panel->closing()) {
        panel->close_popup();
        panel = nullptr;
        return;
    }
    panel = new OptionsPanel(owner, t, anchor, sign_in, current, offer_copied_link, content);
}

} // namespace vorn
