#include "app/languagesection.h"

#include <cmath>

#include <QPainter>

#include "app/language.h"
#include "base/paths.h"
#include "widgets/fonts.h"
#include "widgets/select.h"

namespace vorn {

namespace {

constexpr int FIELD_H = 36;

} // namespace

QString LanguageSection::entry_of(const std::string& code) {
    if (code.empty())
        return tr("System language");
    for (const Language& l : languages())
        if (l.code == code)
            return QString::fromStdString(l.name);
    return {};
}

std::string LanguageSection::code_of(const QString& entry) {
    for (const Language& l : languages())
        if (QString::fromStdString(l.name) == entry)
            return l.code;
    return {};
}

LanguageSection::LanguageSection(QWidget* parent, const Palette& t, int width, std::filesystem::path file)
    : Themed(parent, Role::card),
      file_(file.empty() ? language_file_beside(paths().settings) : std::move(file)) {
    setAccessibleName(tr("Language"));
    const QFont body = ui_font("Segoe UI", 9);
    int y = 0;
    const auto add = [&](const QString& s, Role role, int after) {
        TextItem item;
        item.text = s;
        item.font = body;
        item.colour = t[role];
        item.anchor = Qt::AlignLeft | Qt::AlignTop;
        item.wrap = width;
        item.pos = QPointF(0, y);
        y += static_cast<int>(std::ceil(item.bounds().height())) + after;
        texts_.push_back(std::move(item));
    };
    add(tr("Language"), Role::text, 8);

    std::vector<std::string> entries{entry_of({}).toStdString()};
    for (const Language& l : languages())
        entries.push_back(l.name);
    select_ = new Select(this, entries, {.radius = 10, .height = FIELD_H, .width = width, .font = body});
    select_->set(entry_of(read_language(file_)).toStdString());
    select_->setAccessibleName(tr("Language"));
    select_->setGeometry(0, y, width, FIELD_H);
    // As the card's other fields: the keyboard stays with the window's focused field.
    select_->setFocusPolicy(Qt::NoFocus);
    select_->theme(t);
    connect(select_, &Select::valueChanged, this, &LanguageSection::choose);
    y += FIELD_H + 6;
    add(tr("The program speaks the language you pick from its next start."), Role::dim, 0);
    resize(width, y);
    theme(t);
}

void LanguageSection::choose(const QString& entry) {
    const std::string code = code_of(entry);
    save_language(file_, code);
    Q_EMIT languageChosen(QString::fromStdString(code));
}

void LanguageSection::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const TextItem& t : texts_)
        t.draw(p);
}

} // namespace vorn
