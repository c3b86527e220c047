#pragma once
// DropVeil: what the window shows while something is dragged over it. It lies over the form and says
// where the drop will land: the link box for one link, the downloads list for several, or nothing (in the
// bad colour) when what is dragged holds no link. It fades in and out and lets every event through.
#include <QString>

#include "widgets/anim.h"
#include "widgets/themed.h"

namespace vorn {

class DropVeil : public Themed {
    Q_OBJECT
public:
    explicit DropVeil(QWidget* parent);

    // Shows the veil over `area` (in the parent's coordinates) with its sentence; refused draws it in the
    // bad colour.
    void show_over(const QRect& area, const QString& text, bool refused);
    // Fades it out.
    void fade_out();
    const QString& text() const { return text_; }
    bool refused() const { return refused_; }
    // 0 hidden .. 1 fully shown.
    double shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void fade_to(double target);

    QString text_;
    bool refused_ = false;
    double shown_ = 0;
    Anim fade_{this};
};

} // namespace vorn
