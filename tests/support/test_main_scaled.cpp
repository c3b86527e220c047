// The main of SCALED GUI tests: the offscreen platform configured with the two screens of
// scaled_screens.h before the application object reads it.
#include <QApplication>
#include <QFile>
#include <QString>

#include <QLocale>
#include <gtest/gtest.h>

#include "tests/support/scaled_screens.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // In the working folder (the build tree's), named without a folder: the platform's arguments are split
    // at colons, and a Windows path has one after its drive.
    const QString config = QStringLiteral("vorn-screens-%1.json").arg(QCoreApplication::applicationPid());
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QStringLiteral(R"({"screens": [
        {"name": "fractional", "x": 0, "y": 0, "width": 2880, "height": 1620, "dpr": %1},
        {"name": "whole", "x": 2880, "y": 0, "width": 3840, "height": 2160, "dpr": %2}]})")
                .arg(vorn::test::FRACTIONAL_DPR)
                .arg(vorn::test::WHOLE_DPR)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication app(argc, argv);
    // The tests expect the English texts and numbers whatever the machine's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QFile::remove(config);
    if (!vorn::test::screen_at(vorn::test::FRACTIONAL_DPR) || !vorn::test::screen_at(vorn::test::WHOLE_DPR)) {
        fprintf(stderr, "the offscreen platform did not make the scaled screens\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
