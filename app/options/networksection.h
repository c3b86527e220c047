#pragma once
// The options card's "Network" section: the speed limit of each download, the proxy with a button that
// tries it, and how many fragments a download fetches at once.
#include "app/options/optionssection.h"
#include "engine/output/outputoptions.h"

namespace vorn {

class Button;
class Entry;
class Select;

class NetworkSection : public OptionsSection {
    Q_OBJECT
public:
    NetworkSection(QWidget* parent, const OutputOptions& o);

    Entry* rate_limit() const { return rate_; }
    Entry* proxy() const { return proxy_; }
    Button* test() const { return test_; }
    Select* fragments() const { return fragments_; }
    const QString& rate_note() const { return note_text(rate_note_); }
    const QString& proxy_note() const { return note_text(proxy_note_); }
    // What the proxy's test found, said under the field; ok in the palette's 'ok', else 'bad'.
    void show_test(bool ok, const QString& text);
    // While a test runs, the button waits.
    void set_testing(bool on);

    static QString proxy_problem_text(ProxyProblem p);
    static const std::vector<int>& fragment_counts();

Q_SIGNALS:
    // Values the checks accepted; a refused one is said at the field and never announced.
    void rateLimitChanged(qlonglong bytes);
    void proxyChanged(const QString& proxy);
    void proxyTestAsked(const QString& proxy);
    void fragmentsChosen(int n);

private:
    Entry* rate_;
    Entry* proxy_;
    Button* test_;
    Select* fragments_;
    Note rate_note_;
    Note proxy_note_;
};

} // namespace vorn
