#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "widgets/fonts.h"

using namespace vorn;

// Where the named face is missing, the text is drawn in an installed sans-serif face at the asked size,
// never in whatever the font mapper picks (a serif face under Wine without its fonts).
TEST(Fonts, AMissingFaceFallsBackToAnInstalledSansSerif) {
    if (QFontInfo(QFont()).family().isEmpty())
        GTEST_SKIP() << "this platform has no fonts to draw with (the offscreen platform on Windows)";
    for (const char* family : {"Vorn Missing Face", "Vorn Missing Face Semibold"}) {
        SCOPED_TRACE(family);
        const QFont f = ui_font(family, 9);
        const QString drawn = QFontInfo(f).family();
        EXPECT_TRUE(QFontDatabase::hasFamily(f.family())) << f.family().toStdString();
        EXPECT_EQ(drawn, f.family());
        EXPECT_FALSE(drawn.contains(QLatin1String("Serif")) && !drawn.contains(QLatin1String("Sans")))
            << drawn.toStdString();
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.0);
    }
    EXPECT_EQ(ui_font("Vorn Missing Face Semibold", 9).weight(), QFont::DemiBold);
    EXPECT_EQ(ui_font("Vorn Missing Face", 9).weight(), QFont::Normal);
}
