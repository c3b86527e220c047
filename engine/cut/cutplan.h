#pragma once
// Where an exact cut can copy and where it must re-encode: a pure function of the video's packets, so a
// table of cases can drive it. Times are in the video stream's own time base.
//
// A group of pictures can be copied unchanged when it is closed: every picture that follows its key frame
// in decode order is shown at or after it, and every picture shown before the next group's key frame is
// decoded before that key frame. Copied groups then decode the same inside the cut as in the source.
#include <optional>
#include <vector>

namespace vorn {

// One video packet, in decode order.
struct CutPacket {
    long long pts = 0;
    long long dts = 0;
    bool key = false;
};

// Pictures shown from `from` up to (not including) `to`; `frames` of them. An empty piece has no frames.
struct CutPiece {
    long long from = 0;
    long long to = 0;
    int frames = 0;
};

struct CutPlan {
    CutPiece head;        // re-encoded: the section's first picture up to the first key frame in it
    CutPiece middle;      // copied: whole closed groups, in decode order from the key frame at middle.from
    CutPiece tail;        // re-encoded: the last key frame in the section up to its end
    int middle_first = 0; // index in the packet list of the middle's key frame
};

// The pieces of the section [from, to) of a video whose packets are given in decode order, or nothing
// when no closed group lies whole inside it (the section is then re-encoded whole). A section that runs
// past the last picture copies to the end of the stream.
std::optional<CutPlan> plan_cut(const std::vector<CutPacket>& packets, long long from, long long to);

} // namespace vorn
