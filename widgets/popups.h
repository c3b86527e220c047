#pragma once
// The pop-up windows of the program (the drop-down lists and the info panel), the set of those open at
// the moment, and the base they share: a frameless Qt::Popup window that fades and slides in, holds the
// application's pointer grab while open (a press anywhere else in the application closes it and reaches
// nothing else), and fades and rises out when it closes.
//
// The grab is for the pointer only. The toolkit sends a pop-up every key while it is open; Escape closes
// it, and every other key is passed on to the focused widget of the window below, as if the pop-up were
// not there. The focus-out the toolkit sends that widget when a pop-up opens carries
// Qt::PopupFocusReason, and the program's controls ignore it: the field keeps its outline and caret.
#include <vector>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "widgets/anim.h"
#include "widgets/palette.h"

class QPainter;

namespace vorn {

// The top edge of a pop-up at progress p of its reveal towards y, having slid `slide` pixels down.
int slide_top(int y, int slide, double p);

// A member of the open pop-up set.
class OpenPopup {
public:
    OpenPopup() = default;
    OpenPopup(const OpenPopup&) = delete;
    OpenPopup& operator=(const OpenPopup&) = delete;
    // Leaves the set, so the set never holds a pop-up that is gone.
    virtual ~OpenPopup();
    // Starts closing. A pop-up leaves the set at the start of its close.
    virtual void close_popup() = 0;
};

// The pop-ups open at the moment, in the order they opened.
const std::vector<OpenPopup*>& open_menus();
// Joins the set at the end (once).
void add_open_menu(OpenPopup* p);
void remove_open_menu(OpenPopup* p);
// Closes every pop-up of a snapshot of the set. One whose close fails is dropped from the set and the
// others still close. Called when the main window is minimised or hidden.
void close_all_menus();

// Whether pop-up corners can be see-through here: the window system must composite. Elsewhere the
// corners are painted in 'bg', the colour of the main window behind them.
bool popups_translucent();

class PopupFade;

class Popup : public QWidget, public OpenPopup {
    Q_OBJECT
public:
    ~Popup() override;

    // The palette the pop-up was opened with; it never follows a theme change.
    const Palette& palette_at_open() const { return t_; }
    bool closing() const { return closing_; }
    // Where the reveal ends, the window's resting place on the screen.
    QPoint rest() const { return rest_; }
    // The opacity last set by a reveal or close step (the window system may not show it).
    double opacity() const { return opacity_; }
    // The window showing the close animation, once closing has begun; gone when it ends.
    QWidget* fading() const;

    // QWidget::close(): the close animation starts and the window leaves the pop-up set at once.
    void close_popup() override;

protected:
    // owner: the window the pop-up belongs to; slide: how far the pop-up slides in and out (pixels).
    Popup(QWidget* owner, const Palette& t, int slide);

    // Gives the window its size at (x, y - slide), shows it (taking the pointer grab), starts the
    // 150 ms reveal towards (x, y) and joins the open pop-up set.
    void open_at(int x, int y, int w, int h);
    // One step of the reveal or the close: opacity p, top edge y - slide * (1 - p) rounded half to even.
    void reveal(double p, int x, int y);

    // Subclass steps of the close, run after the pop-up has left the set.
    virtual void closed() {}
    // Draws the whole pop-up over its corners, which the base has made transparent or 'bg'.
    virtual void draw(QPainter& p) = 0;

    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    // A primary-button press closes the pop-up; other buttons are held back from the rest of the
    // application and do nothing.
    void mousePressEvent(QMouseEvent* e) override;

    Anim anim_;

private:
    friend class PopupFade;
    // The corners (transparent or 'bg'), then draw().
    void paint_frame(QPainter& p);
    // Hands a key or text event to the focused widget below; ignored when there is none.
    void pass_on(QEvent* e);

    Palette t_;
    int slide_;
    bool closing_ = false;
    QPoint rest_;
    double opacity_ = 0.0;
    QPointer<PopupFade> fade_;
};

} // namespace vorn
