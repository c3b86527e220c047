// Switching between the light and the dark palette with a cross-fade.
#include "app/app.h"
#include "chrome/titlebutton.h"

namespace vorn {

void App::toggle_theme() {
    // The fade starts from the colours on screen, which may themselves be a blend.
    const Palette from = palette_;
    theme_name_ = theme_name_ == "light" ? "dark" : "light";
    const Palette to = THEMES.at(theme_name_);
    // The glyph names the theme being switched to from the moment of the press.
    w_.theme_btn->set_glyph(theme_name_ == "light" ? Glyph::sun : Glyph::moon);
    fade_->run(
        420, [this, from, to](double p) { apply_theme(p >= 1.0 ? to : mix(from, to, p)); },
        [this] { remember(); });
}

} // namespace vorn
