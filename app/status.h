#pragma once
// How a status line reads: its colour role, named for what the line says.
#include <string_view>

#include "widgets/palette.h"

namespace vorn {

enum class StatusKind { dim, ok, bad, accent };

// The palette role a status of this kind is written in.
Role status_role(StatusKind kind);

// The kind of a download job's report ("ok", "bad", anything else plain).
StatusKind status_kind_of(std::string_view job_kind);

} // namespace vorn
