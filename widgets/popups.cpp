#include "widgets/popups.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "base/numeric.h"

namespace vorn {

int slide_top(int y, int slide, double p) {
    return round_half_even(y - slide * (1.0 - p));
}

namespace {

std::vector<OpenPopup*>& registry() {
    static std::vector<OpenPopup*> open;
    return open;
}

bool is_open(OpenPopup* p) {
    const auto& r = registry();
    return std::find(r.begin(), r.end(), p) != r.end();
}

} // namespace

OpenPopup::~OpenPopup() {
    remove_open_menu(this);
}

const std::vector<OpenPopup*>& open_menus() {
    return registry();
}

void add_open_menu(OpenPopup* p) {
    if (p && !is_open(p))
        registry().push_back(p);
}

void remove_open_menu(OpenPopup* p) {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), p), r.end());
}

void close_all_menus() {
    const std::vector<OpenPopup*> snapshot = registry();
    for (OpenPopup* p : snapshot) {
        // One pop-up's close may have closed (or even destroyed) another of the snapshot; a pop-up that
        // has left the set is closing already.
        if (!is_open(p))
            continue;
        try {
            p->close_popup();
        } catch (...) {
            remove_open_menu(p);
        }
    }
}

bool popups_translucent() {
    // These window systems always composite; under X11 a compositor may be missing, and a see-through
    // corner would then show black, so the corners are painted instead.
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("windows") || name == QLatin1String("cocoa") ||
           name.startsWith(QLatin1String("wayland"));
}

// The close animation runs on a window of its own that shows the pop-up's last picture: the pop-up
// itself must hide at once, because only hiding gives the pointer grab back to the application, and a
// press that closed the pop-up must not be held up by a window that is merely fading.
class PopupFade : public QWidget {
public:
    explicit PopupFade(Popup* from)
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                               Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
          from_(from) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_QuitOnClose, false);
        if (popups_translucent())
            setAttribute(Qt::WA_TranslucentBackground);
        setGeometry(from->geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!from_)
            return;
        QPainter p(this);
        from_->paint_frame(p);
    }

private:
    QPointer<Popup> from_;
};

Popup::Popup(QWidget* owner, const Palette& t, int slide)
    : QWidget(owner,
              Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowStaysOnTopHint),
      anim_(this), t_(t), slide_(slide) {
    // The press that closes a pop-up is its own; it must not be replayed to the control under the
    // pointer.
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_QuitOnClose, false);
    if (popups_translucent())
        setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setWindowOpacity(0.0);
}

Popup::~Popup() {
    delete fade_.data();
}

QWidget* Popup::fading() const {
    return fade_.data();
}

void Popup::close_popup() {
    close();
}

void Popup::open_at(int x, int y, int w, int h) {
    rest_ = QPoint(x, y);
    setGeometry(x, y - slide_, w, h);
    show();
    anim_.run(150, [this, x, y](double p) { reveal(p, x, y); });
    add_open_menu(this);
}

void Popup::reveal(double p, int x, int y) {
    QWidget* win = fade_ ? static_cast<QWidget*>(fade_.data()) : this;
    opacity_ = p;
    win->setWindowOpacity(p);
    win->move(x, slide_top(y, slide_, p));
}

void Popup::paint_frame(QPainter& p) {
    if (popups_translucent()) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        p.fillRect(rect(), t_[Role::bg]);
    }
    draw(p);
}

void Popup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint_frame(p);
}

void Popup::closeEvent(QCloseEvent* e) {
    // Accepting lets the toolkit hide the window, which releases the pointer grab.
    e->accept();
    if (closing_)
        return;
    closing_ = true;
    remove_open_menu(this);
    closed();
    const QPoint at = pos();
    fade_ = new PopupFade(this);
    anim_.run(
        110, [this, at](double p) { reveal(1.0 - p, at.x(), at.y()); },
        [this] {
            if (fade_)
                fade_->hide();
            deleteLater();
        });
    fade_->show();
}

void Popup::pass_on(QEvent* e) {
    QWidget* to = QApplication::focusWidget();
    if (!to || to->window() == this) {
        e->ignore();
        return;
    }
    // Sent, not posted: the key must arrive before anything the pop-up does next, in typing order.
    QApplication::sendEvent(to, e);
}

bool Popup::event(QEvent* e) {
    // A field's own use of a key (Ctrl+V, Home) must win over shortcuts as it does without a pop-up.
    if (e->type() == QEvent::ShortcutOverride) {
        pass_on(e);
        return true;
    }
    return QWidget::event(e);
}

void Popup::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        close();
        return;
    }
    pass_on(e);
}

void Popup::keyReleaseEvent(QKeyEvent* e) {
    pass_on(e);
}

void Popup::inputMethodEvent(QInputMethodEvent* e) {
    pass_on(e);
}

void Popup::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton)
        close();
}

} // namespace vorn
