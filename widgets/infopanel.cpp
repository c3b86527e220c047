/*
 * Builds the pop-up in one pass from top to bottom: the constructor measures the wrapped texts,
 * stacks them, adds the optional switch and engine section below a hairline, and so arrives at the
 * height. place() needs that height final, because it paints the card and opens the window at that
 * size. draw() lays the texts over the stored picture, while the switches and the button are child
 * widgets whose signals the panel passes on.
 */
#include "widgets/infopanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QPainter>
#include <QScreen>

#include "base/constants.h"
#include "widgets/button.h"
#include "widgets/fonts.h"
#include "widgets/shapes.h"
#include "widgets/toggle.h"

namespace vorn {

// QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup is tr(l.text) in the
// constructor, so the context written here must match the class's own or no translation is found.
const std::array<InfoPanel::Line, 4> InfoPanel::LINES = {{
    {QT_TRANSLATE_NOOP("vorn::InfoPanel",
                       "Paste a link, preview it, trim it to the part you want, and download "
                       "it at the quality and codec you pick."),
     false},
    {QT_TRANSLATE_NOOP("vorn::InfoPanel", "This is not a downloader for any URL."), true},
    {QT_TRANSLATE_NOOP("vorn::InfoPanel",
                       "Links are read through yt-dlp, which supports around 1800 media sites: "
                       "YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more."),
     false},
    {QT_TRANSLATE_NOOP("vorn::InfoPanel",
                       "A direct link to a file, like a .zip or a PDF, is not something it "
                       "can take. If a link is not one it can read, it says so instead of "
                       "trying anyway."),
     false},
}};

// The left clamp comes last, so on a screen too narrow for both margins the left one wins. An
// anchor at 100, 30 wide, on a screen from 0 to 1920 gives 100 + 30 - 360 = -230, which becomes 8.
int info_panel_x(int anchor_left, int anchor_width, int screen_left, int screen_width, int panel_width) {
    int x = anchor_left + anchor_width - panel_width;
    x = std::min(x, screen_left + screen_width - panel_width - 8);
    return std::max(x, screen_left + 8);
}

InfoLayout info_panel_layout(const std::vector<int>& block_heights) {
    InfoLayout out;
    int y = InfoPanel::PAD;
    for (std::size_t i = 0; i < block_heights.size(); ++i) {
        out.tops.push_back(y);
        y += block_heights[i] + (i == 0 ? 10 : 9);
    }
    // The loop has already added the 9 px gap after the last body line, so it comes off before the
    // bottom margin goes on. Heights 20, 30 and 15 give tops 18, 48 and 87 and a height of 111 - 9
    // + 18 = 120.
    out.h = y - 9 + InfoPanel::PAD;
    return out;
}

InfoPanel::InfoPanel(QWidget* owner, const Palette& t, QWidget* anchor, const InfoEngine* engine,
                     std::optional<bool> notify)
    : Popup(owner, t, 6) {
    const int wrap = W - 2 * PAD;
    TextItem title;
    title.text = QString::fromUtf8(APP_NAME);
    title.font = ui_font("Segoe UI Semibold", 10);
    title.colour = t[Role::text];
    texts_.push_back(title);
    const QFont body = ui_font("Segoe UI", 9);
    for (const Line& l : LINES) {
        TextItem line;
        line.text = tr(l.text);
        line.font = body;
        line.colour = t[l.strong ? Role::text : Role::dim];
        texts_.push_back(line);
    }

    // Each block is measured as laid out, wrapped at 324 px, so the height follows the fonts at hand.
    std::vector<int> heights;
    // Anchor and wrap are set before bounds() is asked, since the height depends on the wrapping;
    // rounding up keeps a fractional height from running into the next block.
    for (TextItem& item : texts_) {
        item.anchor = Qt::AlignLeft | Qt::AlignTop;
        item.wrap = wrap;
        heights.push_back(static_cast<int>(std::ceil(item.bounds().height())));
    }
    const InfoLayout layout = info_panel_layout(heights);
    for (std::size_t i = 0; i < texts_.size(); ++i)
        texts_[i].pos = QPointF(PAD, layout.tops[i]);
    h_ = layout.h;
    // The settings are set apart from what the program does by a hairline, as the title bar is from the
    // body.
    if (!engine && !notify) {
        // rule_y_ keeps its -1 on this path, which tells draw() to leave out the hairline.
        place(anchor, owner, t);
        return;
    }
    // h_ still includes the bottom margin here. With h_ at 300 the last text ends at 282, the
    // hairline sits at 290 and the next section starts at 303; h_ is set again once the controls
    // are placed.
    rule_y_ = h_ - PAD + 8;
    int y = rule_y_ + 1 + 12;
    if (notify) {
        notify_ = new Toggle(this, tr("Notify when a download ends"), {.checked = *notify, .on = Role::card});
        notify_->setGeometry(PAD, y, W - 2 * PAD, Toggle::H);
        // Pointer only: a pop-up leaves the keyboard with the field that has it.
        notify_->setFocusPolicy(Qt::NoFocus);
        notify_->theme(t);
        connect(notify_, &Toggle::toggled, this, &InfoPanel::notifyToggled);
        y += Toggle::H + (engine ? 16 : 0);
    }
    // engine is read only during construction and its strings are copied, so the caller's struct
    // need not outlive the call.
    if (engine) {
        for (const auto& [text, strong] :
             {std::pair{engine->engine, true}, std::pair{engine->runtime, false}}) {
            TextItem line;
            line.text = text;
            line.font = body;
            line.colour = t[strong ? Role::text : Role::dim];
            line.anchor = Qt::AlignLeft | Qt::AlignTop;
            line.wrap = wrap;
            line.pos = QPointF(PAD, y);
            y += static_cast<int>(std::ceil(line.bounds().height())) + 4;
            engine_texts_.push_back(line);
        }
        y += 8;
        automatic_ =
            new Toggle(this, tr("Update automatically"), {.checked = engine->automatic, .on = Role::card});
        update_ = new Button(this, tr("Update now"),
                             {.kind = ButtonKind::soft,
                              .radius = 10,
                              .height = 32,
                              .width = 112,
                              .on = Role::card,
                              .font = ui_font("Segoe UI", 9)});
        update_->set_enabled(!engine->updating);
        const int row = std::max(Toggle::H, 32);
        // The switch's caption takes the row up to the button; its own size hint leaves that to a layout.
        const int bw = std::min(update_->sizeHint().width(), (W - 2 * PAD) / 2);
        // With a button 112 px wide the switch gets 324 - 112 - 12 = 200 px and the button starts
        // at 230. Capping bw at half of 324 leaves the switch room when the button's caption is
        // long.
        automatic_->setGeometry(PAD, y + (row - Toggle::H) / 2, W - 2 * PAD - bw - 12, Toggle::H);
        update_->setGeometry(W - PAD - bw, y + (row - 32) / 2, bw, 32);
        // Pointer only: a pop-up leaves the keyboard with the field that has it.
        automatic_->setFocusPolicy(Qt::NoFocus);
        update_->setFocusPolicy(Qt::NoFocus);
        automatic_->theme(t);
        update_->theme(t);
        connect(automatic_, &Toggle::toggled, this, &InfoPanel::automaticToggled);
        // The button is disabled before the signal goes out, so a slot that calls
        // set_updating(false) straight away has the last word and is not overridden here.
        connect(update_, &Button::clicked, this, [this] {
            update_->set_enabled(false);
            Q_EMIT updateNowClicked();
        });
        y += row;
    }
    h_ = y + PAD;
    place(anchor, owner, t);
}

void InfoPanel::place(QWidget* anchor, QWidget* owner, const Palette& t) {
    photo_ = layered(Look{ShapePart{0, 0, W, h_, 16, t[Role::card], t[Role::border], 1}},
                     owner ? owner->devicePixelRatio() : devicePixelRatio());

    int x = 0, y0 = 0;
    if (anchor) {
        const QPoint a = anchor->mapToGlobal(QPoint(0, 0));
        const QScreen* screen = anchor->screen();
        const QRect whole = screen ? screen->geometry() : QRect();
        // Without a screen, whole is empty: the right clamp gives -368 and the left one brings x
        // to 8.
        x = info_panel_x(a.x(), anchor->width(), whole.x(), whole.width(), W);
        y0 = a.y() + anchor->height() + 6;
    }
    open_at(x, y0, W, h_);
}

void InfoPanel::set_updating(bool on) {
    if (update_)
        update_->set_enabled(!on);
}

void InfoPanel::draw(QPainter& p) {
    p.drawImage(0, 0, photo_);
    for (const TextItem& t : texts_)
        t.draw(p);
    if (rule_y_ >= 0)
        p.fillRect(QRect(PAD, rule_y_, W - 2 * PAD, 1),
                   mix(palette_at_open()[Role::card], palette_at_open()[Role::text], 0.1));
    for (const TextItem& t : engine_texts_)
        t.draw(p);
    // The fade-out window paints only this picture, so the controls join it there.
    if (closing())
        for (QWidget* control : {static_cast<QWidget*>(notify_), static_cast<QWidget*>(automatic_),
                                 static_cast<QWidget*>(update_)})
            if (control)
                control->render(&p, control->pos(), QRegion(), QWidget::DrawChildren);
}

void show_info_panel(QPointer<InfoPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor,
                     const InfoEngine* engine, std::optional<bool> notify) {
    // The QPointer turns null by itself when the panel is destroyed, so this test covers a deleted
    // panel as well as one that is fading out.
    if (panel && !panel->closing()) {
        panel->close_popup();
        panel = nullptr;
        return;
    }
    panel = new InfoPanel(owner, t, anchor, engine, notify);
}

} // namespace vorn
