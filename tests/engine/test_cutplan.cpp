// Where an exact cut copies and where it re-encodes, on packet lists shaped like real encoders' output:
// groups of pictures with B-frames in decode order, closed or open.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/cut/cutplan.h"

namespace vorn {
namespace {

// n pictures, one time unit each, a key frame every gop pictures; inside a group the next anchor comes
// before the B-frames it is shown after, as x264 writes them. An open group's last two pictures are
// decoded after the next group's key frame (they lean on it), as open-GOP encoders write them.
std::vector<CutPacket> stream(int n, int gop, bool open = false) {
    std::vector<int> order;
    for (int k = 0; k < n; k += gop) {
        const int end = std::min(k + gop, n);
        std::vector<int> group = {k};
        for (int i = k; i < end - 1;) {
            const int a = std::min(i + 3, end - 1);
            group.push_back(a);
            for (int b = i + 1; b < a; ++b)
                group.push_back(b);
            i = a;
        }
        if (open && k > 0) {
            // The previous group's last two pictures move behind this key frame.
            const std::vector<int> lead(order.end() - 2, order.end());
            order.resize(order.size() - 2);
            order.push_back(group.front());
            order.insert(order.end(), lead.begin(), lead.end());
            order.insert(order.end(), group.begin() + 1, group.end());
        } else {
            order.insert(order.end(), group.begin(), group.end());
        }
    }
    std::vector<CutPacket> out;
    for (std::size_t i = 0; i < order.size(); ++i)
        out.push_back({order[i], static_cast<long long>(i) - 2, order[i] % gop == 0});
    return out;
}

struct Pieces {
    long long head_from;
    int head;
    long long middle_from;
    int middle;
    long long tail_from;
    int tail;
    bool operator==(const Pieces&) const = default;
};

std::ostream& operator<<(std::ostream& os, const std::optional<Pieces>& p) {
    if (!p)
        return os << "re-encode whole";
    return os << "head " << p->head_from << "+" << p->head << ", middle " << p->middle_from << "+"
              << p->middle << ", tail " << p->tail_from << "+" << p->tail;
}

TEST(CutPlan, CopiesWholeClosedGroupsAndReencodesOnlyTheEnds) {
    const auto closed = stream(150, 50);
    const auto open = stream(150, 50, true);
    struct Case {
        const char* what;
        const std::vector<CutPacket>& packets;
        long long from, to;
        std::optional<Pieces> want;
    } cases[] = {
        {"both ends inside groups", closed, 25, 125, Pieces{25, 25, 50, 50, 100, 25}},
        {"starts on a key frame", closed, 50, 125, Pieces{50, 0, 50, 50, 100, 25}},
        {"ends on a key frame", closed, 25, 100, Pieces{25, 25, 50, 50, 100, 0}},
        {"a whole group only", closed, 50, 100, Pieces{50, 0, 50, 50, 100, 0}},
        {"two whole groups", closed, 10, 140, Pieces{10, 40, 50, 50, 100, 40}},
        {"runs past the last picture: copied to the end", closed, 25, 400, Pieces{25, 25, 50, 100, 150, 0}},
        {"inside one group", closed, 55, 95, std::nullopt},
        {"over one key frame but no whole group", closed, 25, 75, std::nullopt},
        {"open groups at the joins", open, 25, 125, std::nullopt},
        {"nothing to cut", closed, 80, 80, std::nullopt},
        {"no packets", {}, 0, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto plan = plan_cut(c.packets, c.from, c.to);
        std::optional<Pieces> got;
        if (plan)
            got = Pieces{plan->head.from,     plan->head.frames, plan->middle.from,
                         plan->middle.frames, plan->tail.from,   plan->tail.frames};
        EXPECT_EQ(got, c.want) << c.what;
        if (plan) {
            EXPECT_EQ(c.packets[plan->middle_first].pts, plan->middle.from) << c.what;
        }
    }
}

TEST(CutPlan, AStrayTimestampInsideTheCopiedRunIsNoCopy) {
    // A picture decoded inside the copied run but shown before it can only come from a broken or open
    // stream; copying would lose or misplace it.
    auto packets = stream(150, 50);
    for (CutPacket& p : packets)
        if (p.pts == 60)
            p.pts = 40;
    EXPECT_FALSE(plan_cut(packets, 25, 125));
}

} // namespace
} // namespace vorn
