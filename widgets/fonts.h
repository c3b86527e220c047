#pragma once
// The UI fonts: "Segoe UI" and "Segoe UI Semibold" where installed, else the platform's sans-serif at the
// same point size (semibold by weight), so layouts keep their proportions everywhere.
#include <string_view>

#include <QFont>

namespace vorn {

// family is "Segoe UI" or "Segoe UI Semibold"; any other installed family is used as it is.
QFont ui_font(std::string_view family, double points);

} // namespace vorn
