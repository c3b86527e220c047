/*
 * Offers the speed limit, the proxy and the number of fragments at once, and sends each accepted
 * value out through its own signal. For the two text fields, textChanged announces text that
 * passes and clears the note, while a complaint about the text waits for editingFinished, so a
 * half-typed value isn't scolded. The proxy test is only asked for here: proxyTestAsked goes out,
 * and set_testing() and show_test() bring progress and result back. They write to the same note as
 * the proxy's refusals, so the latest message replaces the one before.
 */
#include "app/options/networksection.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>

#include "widgets/button.h"
#include "widgets/entry.h"
#include "widgets/fonts.h"
#include "widgets/select.h"

namespace vorn {

namespace {

QString fragments_label(int n) {
    // A free function has no tr() of its own; the class's tr() looks the text up among the
    // section's translations.
    return n == DEFAULT_FRAGMENTS ? NetworkSection::tr("%1 (measured best)").arg(n) : QString::number(n);
}

} // namespace

const std::vector<int>& NetworkSection::fragment_counts() {
    // Built once, so the returned reference stays valid. The select's labels follow this order and
    // are mapped back by index. DEFAULT_FRAGMENTS has to be one of these counts, because its label
    // is the fallback when the options hold a count that isn't listed.
    static const std::vector<int> counts = {1, 2, 4, 8, 16, 32};
    return counts;
}

QString NetworkSection::proxy_problem_text(ProxyProblem p) {
    switch (p) {
    case ProxyProblem::none:
        return {};
    case ProxyProblem::scheme:
        return tr("A proxy address starts with http:// or socks5://.");
    case ProxyProblem::host:
        return tr("A proxy address is a host and a port, as in socks5://127.0.0.1:1080.");
    case ProxyProblem::no_port:
        return tr("Add the proxy's port after a colon, as in socks5://127.0.0.1:1080.");
    case ProxyProblem::port:
        return tr("The proxy's port is a number from 1 to 65535.");
    case ProxyProblem::https:
        return tr("The media engine can't reach a proxy over https://, so give the proxy's http:// or "
                  "socks5:// address.");
    case ProxyProblem::password:
        return tr(
            "A proxy that needs a user name and password can't be used yet: it would be kept in the clear.");
    }
    return {};
}

NetworkSection::NetworkSection(QWidget* parent, const OutputOptions& o)
    : OptionsSection(parent, tr("Network")) {
    const EntryOptions look{.radius = 10,
                            .height = FIELD_H,
                            .width = 10,
                            .pad = 12,
                            .font = ui_font("Segoe UI", 9),
                            .on = Role::card};

    const QString rate_why = tr("For each download, in MB/s unless you write KB/s; empty for none.");
    rate_ = new Entry(this, look);
    // Filled before the connects below, so showing the stored limit isn't announced as a change.
    rate_->field()->setText(QString::fromStdString(rate_limit_text(o.rate_limit)));
    rate_->field()->setPlaceholderText(tr("No limit"));
    rate_->field()->setAccessibleName(tr("Speed limit"));
    rate_->field()->setAccessibleDescription(rate_why);
    rate_->setAccessibleName(tr("Speed limit"));
    add_control(rate_, FIELD_H, tr("Speed limit"));
    add_text(rate_why);
    rate_note_ = add_note(0);
    connect(rate_->field(), &QLineEdit::textChanged, this, [this](const QString& text) {
        // Asks whether parsing gave a result, not whether the number is nonzero. Text that doesn't
        // parse emits nothing, so the receiver is left with the last accepted limit.
        if (const auto bytes = parse_rate_limit(text.toStdString())) {
            set_note(rate_note_, {});
            Q_EMIT rateLimitChanged(*bytes);
        }
    });
    // Comes when Return is pressed or the field loses focus. It only ever sets the complaint; the
    // next text that parses clears it above.
    connect(rate_->field(), &QLineEdit::editingFinished, this, [this] {
        if (!parse_rate_limit(rate_->get().toStdString()))
            set_note(rate_note_, tr("Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s."));
    });

    const QString proxy_why = tr("http or socks5 with a host and a port; empty to connect directly.");
    proxy_ = new Entry(this, look);
    proxy_->field()->setText(QString::fromStdString(o.proxy));
    proxy_->field()->setPlaceholderText(QStringLiteral("socks5://127.0.0.1:1080"));
    proxy_->field()->setAccessibleName(tr("Proxy"));
    proxy_->field()->setAccessibleDescription(proxy_why);
    proxy_->setAccessibleName(tr("Proxy"));
    const QFont font = ui_font("Segoe UI", 9);
    const QString test_text = tr("Test");
    test_ = new Button(this, test_text,
                       {.kind = ButtonKind::soft,
                        .radius = 10,
                        .height = FIELD_H,
                        .width = QFontMetrics(font).horizontalAdvance(test_text) + 36,
                        .on = Role::card,
                        .font = font});
    test_->resize(QFontMetrics(font).horizontalAdvance(test_text) + 36, FIELD_H);
    test_->setAccessibleName(tr("Test the proxy"));
    add_text(tr("Proxy"), false);
    add_pair(proxy_, test_);
    add_text(proxy_why);
    proxy_note_ = add_note(0);
    connect(proxy_->field(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (check_proxy(text.toStdString()) == ProxyProblem::none) {
            set_note(proxy_note_, {});
            Q_EMIT proxyChanged(text.trimmed());
        }
    });
    // Unlike the speed limit's handler, this writes the note every time. A valid address gives an
    // empty text, so leaving the field also clears a test result shown there.
    connect(proxy_->field(), &QLineEdit::editingFinished, this,
            [this] { set_note(proxy_note_, proxy_problem_text(check_proxy(proxy_->get().toStdString()))); });
    connect(test_, &Button::clicked, this, [this] {
        const QString text = proxy_->get().trimmed();
        // Handled apart from the check: empty is a valid setting that means a direct connection,
        // but it leaves no proxy to test.
        if (text.isEmpty()) {
            set_note(proxy_note_, tr("Write a proxy's address to test it."));
            return;
        }
        // Checks again at the click, since the field may hold text that was never announced. The
        // test gets what is in the field now, trimmed.
        if (const ProxyProblem p = check_proxy(text.toStdString()); p != ProxyProblem::none) {
            set_note(proxy_note_, proxy_problem_text(p));
            return;
        }
        Q_EMIT proxyTestAsked(text);
    });

    std::vector<std::string> counts;
    std::string current;
    for (int n : fragment_counts()) {
        counts.push_back(fragments_label(n).toStdString());
        // Remembers the label, not the number, because the select is set by label. A stored count
        // outside the list, such as 3, leaves current empty, and the default's label is shown
        // instead.
        if (n == o.fragments)
            current = counts.back();
    }
    fragments_ = new Select(this, counts,
                            {.radius = 10, .height = FIELD_H, .width = 10, .font = font, .on = Role::card});
    fragments_->set(current.empty() ? fragments_label(DEFAULT_FRAGMENTS).toStdString() : current);
    const QString fragments_why =
        tr("For videos a site serves in many small pieces: several at once hide the "
           "wait before each.");
    fragments_->setAccessibleName(tr("Fragments at once"));
    fragments_->setAccessibleDescription(fragments_why);
    // By place in the list: the counts' labels are made here, in the order of fragment_counts().
    connect(fragments_, &Select::valueChanged, this, [this](const QString& v) {
        const std::vector<std::string>& values = fragments_->values();
        const auto it = std::find(values.begin(), values.end(), v.toStdString());
        // The fourth label has index 3 and gives 8. Going by index means the words added to the
        // default's label never have to be parsed, and the test against end() keeps an unknown
        // label from indexing past the counts.
        if (it != values.end())
            Q_EMIT fragmentsChosen(fragment_counts()[static_cast<std::size_t>(it - values.begin())]);
    });
    add_gap(4);
    add_control(fragments_, FIELD_H, tr("Fragments at once"));
    add_text(fragments_why);
}

// Leaves the Test button as it is; set_testing(false) is what enables it again.
void NetworkSection::show_test(bool ok, const QString& text) {
    set_note(proxy_note_, text, ok ? Role::ok : Role::bad);
}

void NetworkSection::set_testing(bool on) {
    test_->set_enabled(!on);
    // Turning testing off leaves the note alone, so a result already shown by show_test() stays.
    // Turning it on after show_test() would overwrite the result.
    if (on)
        set_note(proxy_note_, tr("Trying the proxy..."), Role::dim);
}

} // namespace vorn
