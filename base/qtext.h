#pragma once
// UTF-8 text as a QString and back: the one crossing between the program's UTF-8 strings and Qt's.
#include <string>
#include <string_view>

#include <QString>

namespace vorn {

QString qstr(std::string_view utf8);
std::string utf8(const QString& s);

} // namespace vorn
