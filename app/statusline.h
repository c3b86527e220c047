#pragma once
// The status line: a label whose text can carry a click action (the update notice's link).
#include <functional>

#include <QLabel>

namespace vorn {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    StatusLine(QWidget* parent, const QFont& font);
    // An empty action removes the click binding and puts the default cursor back; a set one shows the
    // hand cursor and runs on every primary-button press.
    void set_action(std::function<void()> action);
    bool has_action() const { return static_cast<bool>(action_); }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::function<void()> action_;
};

} // namespace vorn
