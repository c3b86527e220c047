/*
 * Edits the file name template and shows at once what it leads to. Typing and the field buttons
 * both change the line edit, whose textChanged runs edited(): it checks the template, fills or
 * clears the refusal, renews the example and announces the name if it passed. The example also
 * depends on the loaded video, so set_example_source() renews it too. Neither path stores the
 * template apart from the text in the entry.
 */
#include "app/options/namesection.h"

#include <QFontMetrics>
#include <QLineEdit>

#include "widgets/button.h"
#include "widgets/entry.h"
#include "widgets/fonts.h"

namespace vorn {

namespace {

constexpr int FIELD_BUTTON_H = 28;

QString fields_list() {
    QString out;
    // Two fields a and b would give "{a}, {b}": the separator is put in only once out holds
    // something.
    for (const char* f : NAME_FIELDS)
        out +=
            (out.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("{%1}").arg(QLatin1String(f));
    return out;
}

} // namespace

QString NameSection::field_label(const char* field) {
    // A string_view compares the characters; == on the bare pointers would compare addresses.
    const std::string_view f = field;
    if (f == "title")
        return tr("Title");
    if (f == "uploader")
        return tr("Uploader");
    if (f == "date")
        return tr("Date");
    if (f == "id")
        return tr("ID");
    if (f == "resolution")
        return tr("Resolution");
    if (f == "playlist_index")
        return tr("Playlist index");
    if (f == "playlist_title")
        return tr("Playlist title");
    // A field without a label here still gets a button, under its raw name.
    return QString::fromUtf8(field);
}

QString NameSection::problem_text(const NameCheck& c) {
    switch (c.problem) {
    case NameProblem::none:
        return {};
    case NameProblem::unknown_field:
        // Both values go into one arg() call because the first is what the user typed. With
        // chained calls, a field typed as {%2} would itself be replaced by the list of fields.
        return tr("{%1} isn't a field; the fields are %2.")
            .arg(QString::fromStdString(c.field), fields_list());
    case NameProblem::unclosed:
        return tr("Each { needs its }, around one of the fields.");
    case NameProblem::outside:
        return tr("A name can't start at another folder: files always go into the folder you chose.");
    case NameProblem::parent:
        return tr("A name can't hold a folder of dots, which would lead out of the folder you chose.");
    case NameProblem::empty_folder:
        return tr("A / needs a folder name on both sides.");
    case NameProblem::nameless:
        return tr("A name needs {title} or {id}, so that each video gets a file of its own.");
    }
    return {};
}

NameSection::NameSection(QWidget* parent, const std::string& name)
    : OptionsSection(parent, tr("File names")) {
    const QString why =
        tr("Fields in braces take the video's own values; a / makes a folder inside the chosen one.");
    entry_ = new Entry(this, {.radius = 10,
                              .height = FIELD_H,
                              .width = 10,
                              .pad = 12,
                              .font = ui_font("Segoe UI", 9),
                              .on = Role::card});
    entry_->field()->setText(QString::fromStdString(name));
    entry_->field()->setAccessibleName(tr("File name"));
    entry_->field()->setAccessibleDescription(why);
    entry_->setAccessibleName(tr("File name"));
    // Connected after setText(), so the starting name isn't announced as an edit, and edited()
    // doesn't run before the two notes it writes to have been made.
    connect(entry_->field(), &QLineEdit::textChanged, this, &NameSection::edited);
    add_control(entry_);
    refusal_ = add_note(0);

    const QFont small = ui_font("Segoe UI", 8);
    const QFontMetrics fm(small);
    for (const char* f : NAME_FIELDS) {
        const QString label = field_label(f);
        auto* b = new Button(this, label,
                             {.kind = ButtonKind::soft,
                              .radius = 8,
                              .height = FIELD_BUTTON_H,
                              .width = fm.horizontalAdvance(label) + 22,
                              .on = Role::card,
                              .font = small});
        b->resize(fm.horizontalAdvance(label) + 22, FIELD_BUTTON_H);
        b->setAccessibleName(tr("Put in %1").arg(label));
        const QString token = QStringLiteral("{%1}").arg(QLatin1String(f));
        // The token is captured by value, as the click comes long after this pass of the loop.
        // insert() replaces any selected text and sets off textChanged, so a button goes through
        // the same check as typing. Focus then returns to the field so the user can type on.
        connect(b, &Button::clicked, this, [this, token] {
            entry_->field()->insert(token);
            entry_->field()->setFocus(Qt::OtherFocusReason);
        });
        fields_.push_back(b);
    }
    add_flow(std::vector<QWidget*>(fields_.begin(), fields_.end()), FIELD_BUTTON_H);
    add_text(why);
    example_ = add_note(1);
    show_example();
}

void NameSection::edited(const QString& text) {
    const NameCheck c = check_name(text.toStdString());
    set_note(refusal_, problem_text(c));
    show_example();
    if (c.problem == NameProblem::none)
        Q_EMIT nameChanged(text.trimmed());
}

void NameSection::set_example_source(const nlohmann::json* info, const std::string& ext) {
    // Keeps a copy, so the caller's record may go away afterwards. Null becomes a JSON null, which
    // is no object, and show_example() takes that as no video loaded.
    info_ = info ? *info : nlohmann::json();
    ext_ = ext;
    show_example();
}

void NameSection::show_example() {
    const std::string tpl = entry_->get().toStdString();
    // The template is checked before the record, so a refused one blanks the example whether or
    // not a video is loaded, and name_example() only gets templates that passed.
    if (check_name(tpl).problem != NameProblem::none) {
        set_note(example_, {});
        return;
    }
    if (!info_.is_object()) {
        set_note(example_, tr("Load a video to see the name it would get."), Role::dim);
        return;
    }
    const std::string name = name_example(tpl, info_, {}, ext_.empty() ? "mp4" : ext_);
    set_note(example_, tr("The loaded video would be saved as %1").arg(QString::fromStdString(name)),
             Role::dim);
}

} // namespace vorn
