#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QString>

namespace vorn {

namespace {

// The platform's sans-serif. A system font known only by name (Windows' message font where its face is
// missing, as under Wine without its fonts) would leave the choice to the font mapper, which often takes a
// serif face; the first common sans-serif face installed stands in for it then.
QFont platform_sans_serif() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setStyleHint(QFont::SansSerif);
    if (QFontDatabase::hasFamily(f.family()))
        return f;
    for (const char* name : {"Tahoma", "Arial", "Helvetica", "DejaVu Sans", "Liberation Sans", "Noto Sans"}) {
        const QString family = QString::fromLatin1(name);
        if (QFontDatabase::hasFamily(family)) {
            f.setFamily(family);
            break;
        }
    }
    return f;
}

} // namespace

QFont ui_font(std::string_view family, double points) {
    const QString name = QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size()));
    const bool semibold = name.endsWith(QLatin1String(" Semibold"), Qt::CaseInsensitive);
    QFont f;
    if (QFontDatabase::hasFamily(name)) {
        f = QFont(name);
    } else {
        // Elsewhere the platform's own sans-serif stands in, and Semibold becomes a weight.
        f = platform_sans_serif();
        if (semibold)
            f.setWeight(QFont::DemiBold);
    }
    f.setPointSizeF(points);
    return f;
}

} // namespace vorn
