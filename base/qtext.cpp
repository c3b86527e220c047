/*
 * Passes the view's length along, so the text needs no terminating zero.
 */
#include "base/qtext.h"

namespace vorn {

QString qstr(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

} // namespace vorn
