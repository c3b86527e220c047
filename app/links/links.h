#pragma once
// The links room (app/links), widget-free: links that do not come through the link box. What is read
// here, the command line (cli.h) and the browser extension's host (nativehost.h).
//
// Where links come from besides the link box: the command line, another start, a drop, a link file. All of
// it is read here, without widgets: which items are links the engine can take (the link test, never a
// load), what link files hold, and the sentence for anything that holds none.
#include <filesystem>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

class QMimeData;

namespace vorn {

// What some items hold for the window.
struct Harvest {
    QStringList links;   // links the engine can take, in order, each once
    QStringList refused; // a sentence for each item that held none
};

// Items are links, or paths (or file: URLs) of files to read links from: an Internet shortcut (.url), a
// desktop link (.desktop), a Safari link (.webloc), or a text file of links.
Harvest harvest_items(const QStringList& items);
// What a drop carries: its URL list (links and files), else its text.
Harvest harvest_drop(const QMimeData& data);
// The links in text: each word that passes the link test; lines of a URI list's comments are skipped.
QStringList links_in_text(const QString& text);
// The links a file holds; empty with the reason when it holds none.
QStringList links_in_file(const std::filesystem::path& file, QString* why);

// The items on a command line: everything but options and the values of Qt's own options, files made
// absolute so that another start can read them wherever it runs.
std::vector<std::string> command_line_items(int argc, char** argv);
QStringList qt_items(const std::vector<std::string>& items);

// What the program does with links besides the link box, kept in links.json beside the settings file.
struct LinkSettings {
    bool offer_copied_link = true; // offer a newly copied link when the window comes to the front
};
LinkSettings read_link_settings(const std::filesystem::path& file);
bool write_link_settings(const std::filesystem::path& file, const LinkSettings& s);

} // namespace vorn
