// Links from outside the link box, without a window: the command line's items, link files of each kind,
// drops, the copied-link setting, and the native-messaging host's framing as a browser sends it.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/links/links.h"
#include "app/links/nativehost.h"
#include "tests/support/tempdir.h"

using namespace vorn;
using vorn::test::read_file;
using vorn::test::TempDir;
using vorn::test::write_file;

namespace {

// Makes a QStringList from UTF-8 literals, to keep the tables below short.
QStringList q(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* s : l)
        out << QString::fromUtf8(s);
    return out;
}

TEST(CommandLineItems, OptionsAndQtValuesAreNoItemsAndFilesBecomeAbsolute) {
    TempDir dir;
    write_file(dir / "list.txt", "https://example.com/a\n");
    // Relative to a working folder beside it: the temporary folder may be on another drive than the one
    // the test starts in, where no relative path leads.
    struct InFolder {
        // Filled before the constructor's body changes the working folder, so it holds the old
        // one. in_dir is declared after dir and so destroyed before it: the old folder is back by
        // the time the temporary one is removed.
        std::filesystem::path was = std::filesystem::current_path();
        explicit InFolder(const std::filesystem::path& p) { std::filesystem::current_path(p); }
        ~InFolder() { std::filesystem::current_path(was); }
    } in_dir(dir.path());
    const std::string rel = "list.txt";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> items;
    };
    // "-platform" takes the argument after it along as its value, "-style=fusion" carries its
    // value within, and "--reverse" has none. All of them must go, under one dash or two, and
    // leave just the link.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one link", {"https://example.com/v?x=1"}, {"https://example.com/v?x=1"}},
        {"several, in order", {"https://a.example/1", "http://b.example/2"}, {"https://a.example/1", "http://b.example/2"}},
        {"Qt's options and their values", {"-platform", "offscreen", "-style=fusion", "--reverse", "https://a.example/1"},
         {"https://a.example/1"}},
        {"a file: URL as it is", {"file:///tmp/x.url"}, {"file:///tmp/x.url"}},
        {"a relative file made absolute", {rel}, {(dir / "list.txt").string()}},
        {"not a link and no file: kept, to be refused", {"hello"}, {"hello"}},
    };
    for (const Case& c : cases) {
        // The first argument is the program's own name, as in a real start, and must not turn up
        // as an item.
        std::vector<std::string> args{"vorn-downloader"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The pointers lead into the strings of args, so args must not change once they are
        // collected.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        EXPECT_EQ(command_line_items(static_cast<int>(argv.size()), argv.data()), c.items) << c.what;
    }
}

TEST(Harvest, LinksAndEachKindOfLinkFile) {
    TempDir dir;
    // Windows line ends are used here, so the link must come out without a trailing carriage
    // return.
    write_file(dir / "video.url", "[InternetShortcut]\r\nURL=https://example.com/watch?v=1\r\nIconIndex=0\r\n");
    // The URL stands in another section, so it must not be taken for the shortcut's link.
    write_file(dir / "other.url", "[Other]\nURL=https://example.com/not-here\n");
    // The key carries a suffix in brackets and still has to be read as URL.
    write_file(dir / "video.desktop", "[Desktop Entry]\nType=Link\nName=A video\nURL[$e]=https://example.com/d\n");
    // This entry has a URL line too, but its type is Application, so it must be refused by its
    // type.
    write_file(dir / "app.desktop", "[Desktop Entry]\nType=Application\nExec=rm -rf /\nURL=https://example.com/x\n");
    // The ampersand is escaped as XML asks. The expected link has a plain one, so the text must be
    // unescaped after reading.
    write_file(dir / "video.webloc",
               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>URL</key>"
               "<string>https://example.com/w?a=1&amp;b=2</string></dict></plist>");
    const char binary[] = "bplist00\xd1\x01\x02SURL_\x10\x17https://example.com/bin\x08\x0b";
    // sizeof counts the literal's closing null byte, which is no part of the file, hence the one
    // less.
    write_file(dir / "binary.webloc", std::string(binary, sizeof binary - 1));
    // The brackets, the comma and the full stop around the links belong to the sentence and must
    // be left off. The ftp address is passed over without a complaint.
    write_file(dir / "links.txt", "# saved\nsee <https://example.com/1>, and https://example.com/2.\nftp://x.example/y\n");
    // The length of 11 is given because the bytes include nulls, at which a plain C string would
    // end.
    write_file(dir / "picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    write_file(dir / "empty.txt", "nothing here\n");
    // One byte over 1 MiB, the smallest size that must be refused as too large.
    write_file(dir / "huge.txt", std::string((1 << 20) + 1, 'a'));
    auto f = [&](const char* name) { return QString::fromStdString((dir / name).string()); };
    struct Case {
        const char* what;
        QStringList items;
        QStringList links;
        QStringList refused; // each expected sentence, in order
    };
    // Blanks around a link are cut off, and a link given twice is kept once. Refusals name a file
    // without its folder. One bad item does not stop the others: the last case gives both a link
    // and a refusal.
    const Case cases[] = {
        {"a link", q({" https://example.com/v "}), q({"https://example.com/v"}), {}},
        {"the same link twice", q({"https://example.com/v", "https://example.com/v"}), q({"https://example.com/v"}), {}},
        {"not a link", q({"example"}), {}, q({"\"example\" is not a link the program can load."})},
        {"an Internet shortcut", {f("video.url")}, q({"https://example.com/watch?v=1"}), {}},
        {"a shortcut's link outside its section", {f("other.url")}, {}, q({"There is no link in other.url."})},
        {"a desktop link", {f("video.desktop")}, q({"https://example.com/d"}), {}},
        {"a desktop program is no link", {f("app.desktop")}, {}, q({"There is no link in app.desktop."})},
        {"a webloc", {f("video.webloc")}, q({"https://example.com/w?a=1&b=2"}), {}},
        {"a binary webloc", {f("binary.webloc")}, q({"https://example.com/bin"}), {}},
        {"a text file of links", {f("links.txt")}, q({"https://example.com/1", "https://example.com/2"}), {}},
        {"as a file: URL", {QUrl::fromLocalFile(f("video.url")).toString()}, q({"https://example.com/watch?v=1"}), {}},
        {"a picture", {f("picture.png")}, {}, q({"picture.png is not a link or a file of links."})},
        {"text without links", {f("empty.txt")}, {}, q({"There is no link in empty.txt."})},
        {"too large", {f("huge.txt")}, {}, q({"huge.txt is too large to be a file of links."})},
        {"missing", {f("gone.url")}, {}, q({"gone.url could not be read."})},
        {"a folder", {QString::fromStdString(dir.path().string())}, {},
         q({(QString::fromStdString(dir.path().filename().string()) + " could not be read.").toUtf8().constData()})},
        {"links kept beside what is refused", q({"nope", "https://example.com/v"}), q({"https://example.com/v"}),
         q({"\"nope\" is not a link the program can load."})},
    };
    for (const Case& c : cases) {
        // Both lists are compared in each case, so a link found where only a refusal is expected
        // fails as well.
        const Harvest h = harvest_items(c.items);
        EXPECT_EQ(h.links, c.links) << c.what;
        EXPECT_EQ(h.refused, c.refused) << c.what;
    }
}

TEST(Harvest, DropsByTheirKindOfData) {
    TempDir dir;
    write_file(dir / "video.url", "[InternetShortcut]\nURL=https://example.com/u\n");
    QMimeData list;
    // Web links and a local file are mixed on purpose. The file is opened and the link inside it
    // takes the file's place, so the order of the drop is kept.
    list.setUrls({QUrl("https://example.com/1"), QUrl::fromLocalFile(QString::fromStdString((dir / "video.url").string())),
                  QUrl("https://example.com/2")});
    EXPECT_EQ(harvest_drop(list).links, q({"https://example.com/1", "https://example.com/u", "https://example.com/2"}));

    QMimeData text;
    // The link stands twice in the text, with words around it, and must come out once.
    text.setText("watch this: https://example.com/t\nand https://example.com/t again");
    EXPECT_EQ(harvest_drop(text).links, q({"https://example.com/t"}));

    QMimeData other;
    // A URL of another kind is refused by name, as a typed item would be.
    other.setUrls({QUrl("mailto:someone@example.com")});
    const Harvest o = harvest_drop(other);
    EXPECT_TRUE(o.links.isEmpty());
    EXPECT_EQ(o.refused, q({"\"mailto:someone@example.com\" is not a link the program can load."}));

    QMimeData picture;
    // Data that holds neither URLs nor text has no item to name, so the refusal speaks of the drop
    // as a whole.
    picture.setData("image/png", "\x89PNG");
    EXPECT_EQ(harvest_drop(picture).refused, q({"There is no link in what was dropped."}));
}

TEST(LinkSettingsFile, DefaultsForWhatIsMissingAndAVersionWhenWritten) {
    TempDir dir;
    EXPECT_TRUE(read_link_settings(dir / "links.json").offer_copied_link);
    // The value is the text "no" and not a boolean, so it counts as missing and the default, true,
    // applies.
    write_file(dir / "links.json", "{\"version\": 1, \"offer_copied_link\": \"no\"}");
    EXPECT_TRUE(read_link_settings(dir / "links.json").offer_copied_link);
    write_file(dir / "links.json", "not json");
    EXPECT_TRUE(read_link_settings(dir / "links.json").offer_copied_link);
    // False differs from the default, so reading it back shows that the file was really used.
    ASSERT_TRUE(write_link_settings(dir / "links.json", {.offer_copied_link = false}));
    // The file's exact text is fixed here: version first, two blanks of indent and a line end at
    // the close.
    EXPECT_EQ(read_file(dir / "links.json"), "{\n  \"version\": 1,\n  \"offer_copied_link\": false\n}\n");
    EXPECT_FALSE(read_link_settings(dir / "links.json").offer_copied_link);
}

// Native messaging as a browser frames it: a native-order 32-bit length, then that many bytes.
std::string framed(const std::string& body) {
    const auto n = static_cast<std::uint32_t>(body.size());
    std::string out(4, '\0');
    std::memcpy(out.data(), &n, 4);
    return out + body;
}

// What one run of the host gave back. By the cases below, status is 0 when the input was made of
// whole messages, even bad ones, and 1 when a message was cut off or too large.
struct HostRun {
    int status;
    std::vector<std::string> replies; // bodies, in order
    std::vector<std::string> sent;    // links passed on
};

// Serves the input to its end without a browser, using temporary files in place of the two pipes.
// send_fails is what passing a link on returns: empty for success, otherwise the reason that goes
// into the reply. A link is noted in sent in either case.
HostRun host(const std::string& input, const std::string& send_fails = {}) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    // Writing left the position at the end of the file; the host has to read from the start. The
    // output is rewound below for the same reason.
    std::rewind(in);
    HostRun r;
    r.status = serve_native_messages(in, out, [&](const std::string& link) {
        r.sent.push_back(link);
        return send_fails;
    });
    std::rewind(out);
    while (true) {
        std::uint32_t n = 0;
        // Fewer than four bytes mean that there is no further reply, which ends the loop.
        if (std::fread(&n, 1, 4, out) != 4)
            break;
        std::string body(n, '\0');
        // A reply whose length promises more bytes than follow fails the test here, whatever the
        // caller checks.
        EXPECT_EQ(std::fread(body.data(), 1, n, out), n);
        r.replies.push_back(body);
    }
    std::fclose(in);
    std::fclose(out);
    return r;
}

TEST(NativeHost, AnswersEveryMessageAndPassesOnOnlyLinks) {
    const std::string ok = R"({"ok":true})";
    // Two messages in one stream: each gets its own reply, in order, before the input ends.
    const HostRun good = host(framed(R"({"url":"https://example.com/v?x=1"})") + framed(R"({"url":"http://b.example/2"})"));
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.replies, (std::vector<std::string>{ok, ok}));
    EXPECT_EQ(good.sent, (std::vector<std::string>{"https://example.com/v?x=1", "http://b.example/2"}));

    struct Case {
        const char* what;
        std::string input;
        int status;
        std::string reply;
    };
    std::string oversized(4, '\0');
    const std::uint32_t big = (1 << 20) + 1;
    std::memcpy(oversized.data(), &big, 4);
    // The length claims 1048577 bytes but just 64 follow. The expected reply is that the message
    // is too large and not that it was cut off, so the length has to be judged before the body is
    // read.
    oversized += std::string(64, ' ');
    // Status 0 goes with whole messages whose content is bad, since the place of the next one is
    // known. Status 1 goes with a broken frame, after which it is not. In the cut-off body the
    // length promises 31 bytes and 8 arrive; the cut-off length has two of its four bytes.
    const Case bad[] = {
        {"invalid JSON", framed("{\"url\": "), 0, R"({"error":"The message is not a JSON object.","ok":false})"},
        {"not an object", framed("[\"https://example.com/v\"]"), 0,
         R"({"error":"The message is not a JSON object.","ok":false})"},
        {"no link", framed(R"({"url":"javascript:void 0"})"), 0,
         R"({"error":"The message holds no link the program can load.","ok":false})"},
        {"a link of another type", framed(R"({"url":42})"), 0,
         R"({"error":"The message holds no link the program can load.","ok":false})"},
        {"a cut-off length", std::string("\x10\0", 2), 1, R"({"error":"The message was cut off.","ok":false})"},
        {"a cut-off body", framed(R"({"url":"https://example.com/v"})").substr(0, 12), 1,
         R"({"error":"The message was cut off.","ok":false})"},
        {"over 1 MB", oversized, 1, R"({"error":"The message is larger than a link can be.","ok":false})"},
    };
    for (const Case& c : bad) {
        const HostRun r = host(c.input);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.replies, std::vector<std::string>{c.reply}) << c.what;
        EXPECT_TRUE(r.sent.empty()) << c.what;
    }

    // A bad message is answered and the next one still served; a link that cannot be passed on says why.
    const HostRun mixed = host(framed("nope") + framed(R"({"url":"https://example.com/v"})"), "It is busy.");
    EXPECT_EQ(mixed.replies, (std::vector<std::string>{R"({"error":"The message is not a JSON object.","ok":false})",
                                                       R"({"error":"It is busy.","ok":false})"}));
}

TEST(NativeHost, KnowsHowEachBrowserStartsIt) {
    struct Case {
        std::vector<std::string> args;
        bool host;
    };
    // Three kinds of start count: the program's own option, a first argument that is an
    // extension's address, and a manifest path followed by this extension's id. A path with
    // another id does not, nor does a plain link, which has to be treated as an item to load.
    const Case cases[] = {
        {{"--native-messaging"}, true},
        {{"chrome-extension://ghdeflnjlnbkpcjpomllglocomkbocdj/", "--parent-window=0"}, true},
        {{"/usr/lib/mozilla/native-messaging-hosts/vornapps.vevaroziduraro.json", EXTENSION_GECKO_ID}, true},
        {{"/tmp/x.json", "someone-else@example.com"}, false},
        {{"https://example.com/v"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"vorn-downloader"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        // A failure prints the number of arguments, the program's name included, to help find the
        // case.
        EXPECT_EQ(started_by_browser(static_cast<int>(argv.size()), argv.data()), c.host) << args.size();
    }
}

} // namespace
