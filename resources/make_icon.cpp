// Draws the program's icon and writes it as a multi-frame ICO file, and optionally its largest frame as
// PNG for desktops that want one; or writes a hicolor icon theme tree (PNG at each size, and SVG):
//   vorn-make-icon <output.ico> [<output.png>]
//   vorn-make-icon --hicolor <folder>
#include <array>
#include <cstdio>
#include <cstring>

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QString>

#include "resources/iconart.h"

namespace {

// Written aside and renamed, so a failed run never leaves half an icon behind.
bool save(const QString& path, const QByteArray& data) {
    QSaveFile out(path);
    return !data.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(data) == data.size() &&
           out.commit();
}

QByteArray png(const QImage& im) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    return im.save(&buf, "PNG") ? out : QByteArray();
}

// The sizes desktops look up in the hicolor theme, from menus (16) to large previews (256).
constexpr std::array<int, 7> HICOLOR_SIZES = {16, 24, 32, 48, 64, 128, 256};

int write_hicolor(const QString& root) {
    for (int s : HICOLOR_SIZES) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(root).arg(s);
        if (!QDir().mkpath(dir) || !save(dir + "/vorn-downloader.png", png(vorn::art::draw_icon(s)))) {
            std::fprintf(stderr, "could not write the %dx%d icon under %s\n", s, s, qPrintable(root));
            return 1;
        }
    }
    const QString dir = root + "/scalable/apps";
    if (!QDir().mkpath(dir) || !save(dir + "/vorn-downloader.svg", vorn::art::icon_svg())) {
        std::fprintf(stderr, "could not write the scalable icon under %s\n", qPrintable(root));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hicolor") == 0)
        return write_hicolor(QString::fromLocal8Bit(argv[2]));
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output.ico> [<output.png>] | --hicolor <folder>\n", argv[0]);
        return 2;
    }
    std::vector<QImage> frames;
    for (int s : vorn::art::ICON_SIZES)
        frames.push_back(vorn::art::draw_icon(s));
    if (!save(QString::fromLocal8Bit(argv[1]), vorn::art::write_ico(frames))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !save(QString::fromLocal8Bit(argv[2]), png(frames.back()))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
