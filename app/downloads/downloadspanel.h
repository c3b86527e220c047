#pragma once
// The downloads list's room (app/downloads): this list, its parts for screen readers
// (downloadsaccessible.h), and the question asked before quitting while downloads run (quitquestion.h).
// It shows the queue (app/queue) and changes it only through the queue's own calls.
//
// DownloadsPanel: the downloads list, a pop-up under the title bar's downloads button built like the
// info panel (a rounded card that fades and slides in, closed by a press outside or Escape). It shows
// every job of the queue: title, what it gets, progress with speed and time left, state, and the actions
// the state allows. Rows are painted, not made of widgets, so a list of hundreds opens at once; only the
// rows in view are drawn. A click selects a row; the arrow keys move the selection, Delete removes a
// finished job. The panel follows the queue while open; it changes nothing but through the queue.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <QPointer>

#include "app/queue/jobtext.h"
#include "widgets/popups.h"

namespace vorn {

class DownloadQueue;
struct QueuedJob;

class DownloadsPanel : public Popup {
    Q_OBJECT
public:
    static constexpr int W = 440;
    static constexpr int PAD = 16;
    static constexpr int HEAD = 46;
    static constexpr int ROW = 62;
    static constexpr int VISIBLE = 6;
    static constexpr int ACT = 28;

    enum class Action { cancel, pause, resume, retry, show, remove };
    // The actions offered for a job in state s, left to right.
    static std::vector<Action> actions_for(JobState s);
    static QString action_text(Action a);

    DownloadsPanel(QWidget* owner, const Palette& t, QWidget* anchor, DownloadQueue* queue);

    DownloadQueue* queue() const { return queue_; }
    int h() const { return h_; }
    int first_row() const { return first_; }
    // Index of the selected row, if any.
    std::optional<int> selected() const { return selected_; }
    void select(int index);
    // Row rectangle and the rectangle of its k-th action, in panel coordinates (rows out of view too).
    QRect row_rect(int index) const;
    QRect action_rect(int index, int k) const;
    // The header's two settings: how many run at once, and resuming on start.
    QRect limit_rect() const;
    QRect resume_rect() const;
    // Runs an action on the job at index, as a click on its button would.
    void trigger(int index, Action a);
    // The header's settings, as a click on them does: the limit goes round 1..4; resuming flips.
    void cycle_limit();
    void toggle_resume();
    QString limit_text() const;
    QString resume_text() const;
    // The whole of a text drawn cut at `at` (a setting, the title, a row's title or its second line);
    // empty where what is drawn is whole. It is the tool tip there.
    QString tip_at(QPoint at) const;

Q_SIGNALS:
    // Show this saved file in its folder (the window opens it).
    void showFileRequested(const QString& path);

protected:
    bool event(QEvent* e) override;
    void draw(QPainter& p) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // A row's texts as drawn, each cut to its room, and the whole of the two that can be cut.
    struct RowTexts {
        QString state, title, whole_title, detail, whole_detail;
    };
    RowTexts row_texts(const QueuedJob& j, int index) const;
    static QString limit_text_for(int n);
    static QString resume_text_for(bool on);
    // The two settings' widths: limit, resume.
    static std::pair<int, int> setting_widths();
    int title_room() const;
    void refit();
    void scroll_to(int index);
    void draw_row(QPainter& p, const QueuedJob& j, int index);
    int rows() const;

    DownloadQueue* queue_;
    int h_ = 0;
    int first_ = 0;
    std::optional<int> selected_;
    int hover_row_ = -1, hover_action_ = -1;
    QImage card_;
};

// What a click on the downloads button does: closes the list that is showing, or opens a fresh one.
void show_downloads_panel(QPointer<DownloadsPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor,
                          DownloadQueue* queue);

} // namespace vorn
