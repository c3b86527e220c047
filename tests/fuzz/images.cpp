// Pictures from a site: posters and storyboard sheets, decoded and then fitted or cut into tiles. The
// first byte picks the grid the sheet is cut by; the rest is the picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include <QCoreApplication>
#include <QImage>

#include "preview/frames.h"
#include "preview/storyboard.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    // Image format plug-ins (JPEG among them) are found through the application object.
    static int argc = 1;
    static char name[] = "fuzz_images";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    if (size == 0)
        return 0;
    const int cols = 1 + (data[0] & 0x07), rows = 1 + ((data[0] >> 3) & 0x07);
    const QImage im = decode_rgb(fuzz::text(data + 1, size - 1));
    if (im.isNull())
        return 0;
    (void)fit(im, 160, 90);
    (void)fit(im, 1, 1);
    Storyboard sb;
    sb.w = std::max(1, im.width() / cols);
    sb.h = std::max(1, im.height() / rows);
    sb.cols = cols;
    sb.per = static_cast<long long>(cols) * rows;
    sb.count = sb.per;
    sb.tile = 1;
    sb.frags = {"https://example.invalid/sheet0.jpg"};
    for (long long i : {0LL, sb.per / 2, sb.per - 1})
        (void)fit(cut_tile(im, sb, i), 160, 90);
    return 0;
}
