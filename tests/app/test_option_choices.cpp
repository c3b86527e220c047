// The card's choices under a translation that makes two entries read alike: each entry still stands for
// its own value, and the SponsorBlock categories share the card's width evenly.
#include <QCoreApplication>
#include <QFontInfo>
#include <QTranslator>
#include <gtest/gtest.h>

#include "app/options/networksection.h"
#include "app/options/outputsection.h"
#include "app/options/sponsorblocksection.h"
#include "app/options/subtitlessection.h"
#include "engine/output/contentoptions.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

using namespace vorn;

namespace {

// Translates the given sources to one text, and "%1, automatic" to "%1", which adds nothing.
class AlikeTranslator : public QTranslator {
public:
    explicit AlikeTranslator(std::vector<std::string> alike) : alike_(std::move(alike)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        const std::string s = source;
        if (s == "%1, automatic")
            return QStringLiteral("%1");
        for (const std::string& a : alike_)
            if (s == a)
                return QStringLiteral("Alike");
        return {};
    }

private:
    std::vector<std::string> alike_;
};

struct Translated {
    AlikeTranslator translator;
    explicit Translated(std::vector<std::string> alike) : translator(std::move(alike)) {
        QCoreApplication::installTranslator(&translator);
    }
    ~Translated() { QCoreApplication::removeTranslator(&translator); }
};

} // namespace

TEST(OptionChoices, EntriesThatReadAlikeStillStandForTheirOwnValues) {
    Translated t({"Mark them as chapters", "Remove them", "Beside it, as SRT", "Beside it, as VTT", "MKV",
                  "WebM", "FLAC (lossless)", "WAV (lossless)"});
    QWidget card;

    SponsorBlockSection sponsor(&card, ContentOptions{});
    sponsor.mode()->to_end(true); // the last entry, "Remove them", shown as "Alike" like the one before it
    EXPECT_EQ(sponsor.mode()->shown(sponsor.mode()->get()), "Alike");
    ContentOptions c;
    sponsor.apply(c);
    EXPECT_EQ(c.sponsor, SponsorMode::remove);

    // The site's own English track and its automatic one, which this translation names alike.
    SubtitlesSection subtitles(&card, ContentOptions{}, {{"en", "", false}, {"en", "", true}});
    const std::vector<std::string>& entries = subtitles.language()->values();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_NE(entries[2], entries[3]);
    subtitles.language()->to_end(true);
    subtitles.way()->to_end(true);
    subtitles.apply(c);
    EXPECT_EQ(c.subtitles, "en");
    EXPECT_TRUE(c.automatic);
    EXPECT_EQ(c.subtitle_way, SubtitleWay::vtt);

    OutputSection output(&card, OutputOptions{});
    std::vector<Container> containers;
    std::vector<AudioFormat> formats;
    QObject::connect(&output, &OutputSection::containerChosen, [&](Container k) { containers.push_back(k); });
    QObject::connect(&output, &OutputSection::audioFormatChosen,
                     [&](AudioFormat a) { formats.push_back(a); });
    output.container()->to_end(true);
    output.audio_format()->step(1);
    output.audio_format()->step(1);
    output.audio_format()->step(1);
    EXPECT_EQ(containers, std::vector<Container>{Container::webm});
    EXPECT_EQ(formats, (std::vector<AudioFormat>{AudioFormat::m4a, AudioFormat::flac, AudioFormat::wav}));

    NetworkSection network(&card, OutputOptions{});
    std::vector<int> counts;
    QObject::connect(&network, &NetworkSection::fragmentsChosen, [&](int n) { counts.push_back(n); });
    network.fragments()->to_end(true);
    network.fragments()->to_end(false);
    EXPECT_EQ(counts, (std::vector<int>{NetworkSection::fragment_counts().back(),
                                        NetworkSection::fragment_counts().front()}));
}

TEST(OptionChoices, TheSponsorBlockCategoriesTakeTwoEqualHalvesOrOneLineEachWhereAHalfWouldCutThem) {
    // Whether a caption fits in half a line is measured with the platform's fonts.
    if (QFontInfo(QFont()).family().isEmpty())
        GTEST_SKIP() << "this platform has no fonts to draw with (the offscreen platform on Windows)";
    QWidget card;
    SponsorBlockSection sponsor(&card, ContentOptions{});
    for (int w : {404, 520}) {
        sponsor.lay_out(w);
        const QRect first = sponsor.category(0)->geometry(), second = sponsor.category(1)->geometry();
        const QRect third = sponsor.category(2)->geometry();
        EXPECT_EQ(first.left(), 0) << w;
        EXPECT_EQ(first.width(), second.width()) << w;
        EXPECT_EQ(first.top(), second.top()) << w;
        EXPECT_GT(third.top(), first.top()) << "two to a line at " << w;
        EXPECT_EQ(third.left(), 0) << w;
        EXPECT_LE(w - second.right() - 1, 1) << "the second reaches the right edge at " << w;
        EXPECT_GT(second.left(), first.right()) << w;
    }
    // Too narrow for "Interaction reminder" in half a line: one to a line, each the whole width.
    sponsor.lay_out(200);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sponsor.category(i)->geometry().left(), 0) << i;
        EXPECT_EQ(sponsor.category(i)->geometry().width(), 200) << i;
    }
    EXPECT_GT(sponsor.category(1)->geometry().top(), sponsor.category(0)->geometry().top());
}
