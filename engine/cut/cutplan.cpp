#include "engine/cut/cutplan.h"

#include <algorithm>
#include <limits>

namespace vorn {

std::optional<CutPlan> plan_cut(const std::vector<CutPacket>& packets, long long from, long long to) {
    if (packets.empty() || to <= from)
        return std::nullopt;
    const auto in = [](long long t, long long a, long long b) { return t >= a && t < b; };
    const long long last_pts =
        std::max_element(packets.begin(), packets.end(), [](const auto& a, const auto& b) {
            return a.pts < b.pts;
        })->pts;
    const bool to_end = last_pts < to;

    // The middle starts at the first key frame the section shows; it ends at the last key frame before
    // the section's end (or runs to the stream's end), and must hold at least one picture.
    int first = -1;
    for (int i = 0; i < static_cast<int>(packets.size()); ++i)
        if (packets[i].key && in(packets[i].pts, from, to) &&
            (first < 0 || packets[i].pts < packets[first].pts))
            first = i;
    if (first < 0)
        return std::nullopt;
    const long long k1 = packets[first].pts;
    long long k2 = std::numeric_limits<long long>::max();
    if (!to_end) {
        int end_key = -1;
        for (int i = 0; i < static_cast<int>(packets.size()); ++i)
            if (packets[i].key && packets[i].pts > k1 && packets[i].pts <= to &&
                (end_key < 0 || packets[i].pts > packets[end_key].pts))
                end_key = i;
        if (end_key < 0)
            return std::nullopt;
        k2 = packets[end_key].pts;
    }

    // The copied groups must be closed at both joins: the packets from k1 in decode order up to the next
    // key frame at k2 are exactly the pictures shown in [k1, k2). Any other packet in that run (an open
    // group's leading picture, a stray timestamp) or a picture of [k1, k2) outside it breaks the copy.
    int run_end = first + 1;
    while (run_end < static_cast<int>(packets.size()) &&
           !(packets[run_end].key && packets[run_end].pts >= k2))
        ++run_end;
    for (int i = first; i < run_end; ++i)
        if (!in(packets[i].pts, k1, k2))
            return std::nullopt;
    int shown_middle = 0;
    for (const CutPacket& p : packets)
        shown_middle += in(p.pts, k1, k2) ? 1 : 0;
    if (shown_middle != run_end - first)
        return std::nullopt;

    CutPlan plan;
    plan.middle_first = first;
    plan.middle = {k1, to_end ? last_pts + 1 : k2, run_end - first};
    const auto piece = [&](long long a, long long b) {
        CutPiece c{b, b, 0};
        for (const CutPacket& p : packets) {
            if (in(p.pts, a, b)) {
                c.from = std::min(c.from, p.pts);
                ++c.frames;
            }
        }
        return c;
    };
    plan.head = piece(from, k1);
    if (!to_end)
        plan.tail = piece(k2, to);
    if (plan.tail.frames == 0)
        plan.tail = {plan.middle.to, plan.middle.to, 0};
    return plan;
}

} // namespace vorn
