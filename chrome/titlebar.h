#pragma once
// TitleBar: the frameless window's own title bar. The brand tile, the program's name and the seven title
// buttons (options, downloads, info, theme, minimise, maximise, close), and what a frame would otherwise give the
// window it sits in: dragging it by the bar, minimising, maximising to the work area and restoring exactly.
// Downloads, info, theme and close are the window's business and are only announced.
#include <optional>
#include <vector>

#include <QImage>
#include <QRect>

#include "chrome/winsys.h"
#include "widgets/themed.h"

namespace vorn {

class TitleButton;

class TitleBar : public Themed {
    Q_OBJECT
public:
    static constexpr int HEIGHT = 40;

    // dark: the palette the window starts in, which the theme button's glyph names.
    TitleBar(QWidget* parent, const QString& title, bool dark);

    // The bar, its brand tile and title; the title buttons theme themselves.
    void restyle(const Palette& t) override;
    // The theme glyph names the palette being switched to from the moment of the press.
    void set_dark(bool dark);

    void minimize();
    void toggle_maximize();
    // Where the window goes back to, while it is maximised.
    std::optional<QRect> restore_geometry() const { return restore_geometry_; }
    // The button the info panel hangs from.
    TitleButton* info_button() const { return info_; }
    // The title buttons in reading order, left to right, for the window's Tab order.
    std::vector<QWidget*> tab_stops() const;
    // The button the downloads list hangs from; it carries the count of downloads under way.
    TitleButton* downloads_button() const { return downloads_; }
    // The button the options card hangs from.
    TitleButton* options_button() const { return options_; }

Q_SIGNALS:
    void infoClicked();
    void downloadsClicked();
    void optionsClicked();
    void themeClicked();
    void closeClicked();

protected:
    // Presses on the bar, the brand tile and the title reach here; a press on a title button stays with
    // the button, so its moves never drag the window.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* window_root() const { return window(); }

    QWidget* brand_;
    QWidget* title_;
    TitleButton* info_;
    TitleButton* downloads_;
    TitleButton* options_;
    TitleButton* theme_;
    TitleButton* min_;
    TitleButton* max_;
    TitleButton* close_;
    QImage brand_img_;
    bool brand_has_icon_ = false;
    bool dragging_ = false;
    QPoint drag_from_{0, 0};
    std::optional<QRect> restore_geometry_;
};

} // namespace vorn
