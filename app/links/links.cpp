/*
 * Gathers links from text, dropped data, command line items and small link files, and stores the
 * setting that goes with them. Items and dropped URLs go through harvest_one(), which takes a link
 * as it is or opens a file with links_in_file(); that picks a reader by the file's extension. A
 * Harvest collects the links without duplicates, in the order found, beside the reasons for what
 * was refused. command_line_items() makes existing paths absolute beforehand, since harvest_one()
 * accepts no relative ones.
 */
#include "app/links/links.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string_view>

#include <QCoreApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include "base/atomicfile.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/core/load.h"

namespace vorn {

namespace {

namespace fs = std::filesystem;

// A file of links is small; anything larger is not read.
constexpr std::uintmax_t LINK_FILE_MAX = 1 << 20;

// A text of 61 characters or more is cut to 57 plus three dots, 60 in all, so that messages stay
// short.
QString shown(const QString& item) {
    return item.size() > 60 ? item.left(57) + QStringLiteral("...") : item;
}

QString file_name(const fs::path& file) {
    return QString::fromStdU16String(file.filename().u16string());
}

bool is_link(const QString& s) {
    return looks_like_url(s.toStdString());
}

void add_unique(QStringList& to, const QStringList& links) {
    for (const QString& l : links)
        if (!to.contains(l))
            to << l;
}

// The value of key= in the lines of an INI-like file (a .url or .desktop), in the given section.
QString ini_value(const QString& text, const QString& section, const QString& key) {
    QString in;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            in = line.mid(1, line.size() - 2);
            continue;
        }
        // Split at the first equals sign, so a value such as "x?a=b" keeps its own; lines without
        // a key are skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || in.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        QString k = line.left(eq).trimmed();
        // With no bracket indexOf() gives -1, and left(-1) keeps the whole key.
        k = k.left(k.indexOf(QLatin1Char('['))); // URL[$e]= in desktop links
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

QStringList webloc_links(const QByteArray& bytes) {
    if (bytes.startsWith("bplist")) {
        // A binary property list keeps short ASCII strings as they are: the link is one of them.
        static const QRegularExpression run(QStringLiteral("https?://[\\x21-\\x7e]+"),
                                            QRegularExpression::CaseInsensitiveOption);
        QStringList out;
        // Latin-1 makes each byte one character, so no byte is lost in decoding and anything
        // outside printable ASCII ends the run.
        auto it = run.globalMatch(QString::fromLatin1(bytes));
        while (it.hasNext()) {
            QString s = it.next().captured(0);
            // The next object's marker byte can follow the string without a gap.
            while (!s.isEmpty() && !is_link(s))
                s.chop(1);
            if (!s.isEmpty())
                out << s;
        }
        return out.mid(0, 1);
    }
    static const QRegularExpression url(QStringLiteral("<key>\\s*URL\\s*</key>\\s*<string>([^<]*)</string>"));
    const auto m = url.match(QString::fromUtf8(bytes));
    if (!m.hasMatch())
        return {};
    QString s = m.captured(1).trimmed();
    // The ampersand is undone last: "&amp;lt;" stands for "&lt;", and with the ampersand first it
    // would go on to become "<".
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return is_link(s) ? QStringList{s} : QStringList{};
}

// Sorts one item into links or refusals. A "file:" URL that is not local, a relative path and
// words that are no link all leave file empty and are refused with the item quoted.
void harvest_one(const QString& item, Harvest& h) {
    if (is_link(item)) {
        add_unique(h.links, {item.trimmed()});
        return;
    }
    fs::path file;
    if (item.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl u(item);
        if (u.isLocalFile())
            file = fs::path(u.toLocalFile().toStdU16String());
    } else if (!item.isEmpty() && fs::path(item.toStdU16String()).is_absolute()) {
        file = fs::path(item.toStdU16String());
    }
    if (file.empty()) {
        h.refused << QCoreApplication::translate("vorn::Links", "\"%1\" is not a link the program can load.")
                         .arg(shown(item));
        return;
    }
    QString why;
    // links_in_file() fills why whenever it returns no links, so each refusal has its reason.
    const QStringList links = links_in_file(file, &why);
    if (links.isEmpty())
        h.refused << why;
    add_unique(h.links, links);
}

} // namespace

// Any whitespace separates words, so the carriage return of a Windows line end drops out by
// itself. A line is a comment only when # is its very first character.
QStringList links_in_text(const QString& text) {
    QStringList out;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        for (QString word : line.split(space, Qt::SkipEmptyParts)) {
            // Links in prose come in brackets or quotes, or end a sentence.
            static const QRegularExpression around(QStringLiteral("^[<(\\[\"']+|[>)\\]\"',.;:!?]+$"));
            // Strips whole runs at both ends, so "(link)," becomes "link"; the same characters
            // inside a word stay.
            word.remove(around);
            if (is_link(word) && !out.contains(word))
                out << word;
        }
    }
    return out;
}

// why must point to a string; it is written only when the result is empty. The size is checked
// before anything is read, and a file of exactly 1048576 bytes still passes.
QStringList links_in_file(const fs::path& file, QString* why) {
    const QString name = file_name(file);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || !fs::is_regular_file(file, ec)) {
        *why = QCoreApplication::translate("vorn::Links", "%1 could not be read.").arg(shown(name));
        return {};
    }
    if (size > LINK_FILE_MAX) {
        *why = QCoreApplication::translate("vorn::Links", "%1 is too large to be a file of links.")
                   .arg(shown(name));
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Catches a file that did not open: the stream has failed without reaching an end.
    if (!in && !in.eof()) {
        *why = QCoreApplication::translate("vorn::Links", "%1 could not be read.").arg(shown(name));
        return {};
    }
    const QByteArray bytes = QByteArray::fromStdString(raw);
    const std::string ext = path_text(file.extension());
    QStringList links;
    if (ext == ".url" || ext == ".URL") {
        const QString u =
            ini_value(QString::fromUtf8(bytes), QStringLiteral("InternetShortcut"), QStringLiteral("URL"));
        if (is_link(u))
            links << u;
    } else if (ext == ".desktop") {
        const QString text = QString::fromUtf8(bytes);
        const QString u = ini_value(text, QStringLiteral("Desktop Entry"), QStringLiteral("URL"));
        // A desktop file can also describe a program; only one of type Link gives its URL.
        if (ini_value(text, QStringLiteral("Desktop Entry"), QStringLiteral("Type")) ==
                QStringLiteral("Link") &&
            is_link(u))
            links << u;
    } else if (ext == ".webloc") {
        links = webloc_links(bytes);
    } else if (bytes.contains('\0')) {
        *why = QCoreApplication::translate("vorn::Links", "%1 is not a link or a file of links.")
                   .arg(shown(name));
        return {};
    } else {
        // Any other extension is tried as plain text; content with a zero byte was turned away
        // above.
        links = links_in_text(QString::fromUtf8(bytes));
    }
    if (links.isEmpty())
        *why = QCoreApplication::translate("vorn::Links", "There is no link in %1.").arg(shown(name));
    return links;
}

// One Harvest serves all items, so a link found in two of them is kept once.
Harvest harvest_items(const QStringList& items) {
    Harvest h;
    for (const QString& item : items)
        harvest_one(item, h);
    return h;
}

Harvest harvest_drop(const QMimeData& data) {
    Harvest h;
    if (data.hasUrls()) {
        // URLs go before text, as a drop can carry both. Local files are passed on as paths, other
        // URLs fully encoded so that their escapes survive.
        for (const QUrl& u : data.urls())
            harvest_one(u.isLocalFile() ? u.toLocalFile() : u.toString(QUrl::FullyEncoded), h);
    } else if (data.hasText()) {
        h.links = links_in_text(data.text());
    }
    // A drop that gave nothing still gets a reason, so the result always holds a link or a
    // refusal.
    if (h.links.isEmpty() && h.refused.isEmpty())
        h.refused << QCoreApplication::translate("vorn::Links", "There is no link in what was dropped.");
    return h;
}

std::vector<std::string> command_line_items(int argc, char** argv) {
    // Qt takes these options with a value of their own; the value is no item.
    static const std::set<std::string_view> qt_valued = {
        "-platform",        "-platformpluginpath", "-platformtheme", "-plugin", "-qmljsdebugger",
        "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-style",  "-stylesheet",
        "-display",         "-geometry",           "-session",       "-name",   "-title",
        "-visual",          "-qwindowgeometry"};
    std::vector<std::string> items;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.starts_with('-')) {
            // Two dashes count as one here, so "--style" is looked up as "-style". In "-style
            // fusion" the value is skipped as well; "-style=fusion" is not in the set and carries
            // its value itself, so the next argument is kept.
            const std::string_view bare = a.starts_with("--") ? a.substr(1) : a;
            if (qt_valued.count(bare) && bare.find('=') == std::string_view::npos)
                ++i;
            continue;
        }
        const QString item = QString::fromLocal8Bit(argv[i]);
        if (is_link(item) || item.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
            items.push_back(item.toStdString());
            continue;
        }
        std::error_code ec;
        // A relative path holds only for this process's working folder, so it is made absolute
        // here. What does not exist stays as typed, and a later refusal can quote it.
        const fs::path p = fs::absolute(fs::path(item.toStdU16String()), ec).lexically_normal();
        items.push_back(!ec && fs::exists(p, ec) ? path_text(p) : item.toStdString());
    }
    return items;
}

QStringList qt_items(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& i : items)
        out << QString::fromStdString(i);
    return out;
}

// A missing file, broken JSON or a value of the wrong type leaves the default in place.
LinkSettings read_link_settings(const fs::path& file) {
    LinkSettings s;
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto doc = parse_bounded(text);
    if (doc && doc->is_object()) {
        const auto it = doc->find("offer_copied_link");
        if (it != doc->end() && it->is_boolean())
            s.offer_copied_link = it->get<bool>();
    }
    return s;
}

// Writes the whole document anew, so a key that is not set here does not outlast a save.
bool write_link_settings(const fs::path& file, const LinkSettings& s) {
    nlohmann::ordered_json d;
    d["version"] = 1;
    d["offer_copied_link"] = s.offer_copied_link;
    return write_file_atomically(file, d.dump(2) + "\n");
}

} // namespace vorn
