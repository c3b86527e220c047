#pragma once
// The status line: one line of text in the colour of its kind, which can carry a link (the update
// notice's download page) that a press opens, or an offer (the whole playlist) that a press takes. While
// it carries either, Tab reaches it after the form and Space or Enter presses it; the focus ring then
// rings its text, and screen readers see a link or a button. A text longer than the line is cut with an
// ellipsis, the whole of it then the tool tip; screen readers are told the whole text as the line's name.
#include <optional>

#include <QUrl>

#include "app/queue/status.h"
#include "widgets/anim.h"
#include "widgets/fittext.h"
#include "widgets/palette.h"
#include "widgets/themed.h"

namespace vorn {

// The palette role a status of this kind is written in.
Role status_role(StatusKind kind);

class StatusLine : public FitLabel {
    Q_OBJECT
public:
    StatusLine(QWidget* parent, const QFont& font);

    // New text of a kind; any link goes.
    void show_status(const QString& text, StatusKind kind);
    // Text that opens url on a primary-button press, with the hand cursor while it is there.
    void show_link(const QString& text, const QUrl& url);
    // Text that offers something the program does itself: a primary-button press emits offerTaken.
    void show_offer(const QString& text);
    void theme(const Palette& t);

    StatusKind kind() const { return kind_; }
    bool has_link() const { return !url_.isEmpty(); }
    bool has_offer() const { return offer_; }
    // What a press does: opens the link or takes the offer; nothing on a plain status.
    void press();
    // How far the focus ring has faded in, 0..1.
    double ring() const { return ring_; }
    // Where the ring goes: around the text, inside the line.
    QRectF ring_box() const;

Q_SIGNALS:
    // The link was pressed and handed to the desktop.
    void opened(const QUrl& url);
    // The offer was pressed; it is gone from the line.
    void offerTaken();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void recolour();
    // A link or an offer takes the focus; a plain status gives it back to the window.
    void set_pressable(bool on);
    void show_ring(bool on);

    StatusKind kind_ = StatusKind::dim;
    QUrl url_;
    bool offer_ = false;
    std::optional<Palette> t_; // nothing before the first theme()
    double ring_ = 0;
    Anim ring_fade_{this};
};

// Margins the line keeps around its text, so the ring around the text stays inside it.
inline constexpr int STATUS_RING_ROOM = 6;
inline constexpr int STATUS_RING_ROOM_Y = 4;

// The strip under the form that holds the status line, inset like the form's rows.
class StatusRow : public Themed {
    Q_OBJECT
public:
    explicit StatusRow(QWidget* parent);
    StatusLine* line() const { return line_; }
    void restyle(const Palette& t) override;

private:
    StatusLine* line_;
};

} // namespace vorn
