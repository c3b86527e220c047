#pragma once
// What a status line says, as a kind: good news, bad news, an offer or a plain remark (the window
// writes each kind in its palette role, app/window/statusline.h).
#include <string_view>

namespace vorn {

enum class StatusKind { dim, ok, bad, accent };

// The kind of a download job's report ("ok", "bad", anything else plain).
StatusKind status_kind_of(std::string_view job_kind);

} // namespace vorn
