#pragma once
// The status line: one line of text in the colour of its kind, which can carry a link (the update
// notice's download page) that a press opens.
#include <optional>

#include <QLabel>
#include <QUrl>

#include "app/status.h"
#include "widgets/palette.h"
#include "widgets/themed.h"

namespace vorn {

class StatusLine : public QLabel {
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

Q_SIGNALS:
    // The link was pressed and handed to the desktop.
    void opened(const QUrl& url);
    // The offer was pressed; it is gone from the line.
    void offerTaken();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    void recolour();

    StatusKind kind_ = StatusKind::dim;
    QUrl url_;
    bool offer_ = false;
    std::optional<Palette> t_; // nothing before the first theme()
};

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
