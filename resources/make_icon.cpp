// Draws the program's icon and writes it as a multi-frame ICO file, and optionally its largest frame as
// PNG for desktops that want one:
//   vorn-make-icon <output.ico> [<output.png>]
#include <cstdio>

#include <QSaveFile>
#include <QString>

#include "resources/iconart.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output.ico> [<output.png>]\n", argv[0]);
        return 2;
    }
    std::vector<QImage> frames;
    for (int s : vorn::art::ICON_SIZES)
        frames.push_back(vorn::art::draw_icon(s));
    const QByteArray ico = vorn::art::write_ico(frames);
    // Written aside and renamed, so a failed run never leaves half an icon behind.
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (ico.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size() || !out.commit()) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !frames.back().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
