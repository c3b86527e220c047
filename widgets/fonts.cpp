#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

namespace vorn {

namespace {

// A family the window system draws in its own face. A name the system only maps to another face ("MS
// Shell Dlg", Windows' message font, where its face is missing, as under Wine without its fonts) is listed
// as a family all the same, but the font mapper picks whatever face it likes for it: under Wine a maths
// face, serif, in which a text field draws nothing at all.
bool drawn_as_itself(const QFont& f) {
    return QFontDatabase::hasFamily(f.family()) &&
           QFontInfo(f).family().compare(f.family(), Qt::CaseInsensitive) == 0;
}

// The platform's sans-serif, or where the system's face is only a name, the first common sans-serif face
// installed.
QFont platform_sans_serif() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setStyleHint(QFont::SansSerif);
    if (drawn_as_itself(f))
        return f;
    for (const char* name : {"Segoe UI", "Tahoma", "Arial", "Helvetica", "DejaVu Sans", "Liberation Sans",
                             "Noto Sans"}) {
        QFont candidate = f;
        candidate.setFamily(QString::fromLatin1(name));
        if (drawn_as_itself(candidate))
            return candidate;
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
