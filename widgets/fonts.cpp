#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QString>

namespace vorn {

QFont ui_font(std::string_view family, double points) {
    const QString name = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    const bool semibold = name.endsWith(QLatin1String(" Semibold"), Qt::CaseInsensitive);
    QFont f;
    if (QFontDatabase::hasFamily(name)) {
        f = QFont(name);
    } else {
        // Elsewhere the platform's own sans-serif stands in, and Semibold becomes a weight.
        f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        f.setStyleHint(QFont::SansSerif);
        if (semibold)
            f.setWeight(QFont::DemiBold);
    }
    f.setPointSizeF(points);
    return f;
}

} // namespace vorn
