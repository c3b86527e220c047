/*
 * Maps a status kind to its palette role and a job's report word to a kind; dim is the fallback in
 * both, for an empty word too.
 */
#include "app/status.h"

namespace vorn {

Role status_role(StatusKind kind) {
    switch (kind) {
    case StatusKind::ok:
        return Role::ok;
    case StatusKind::bad:
        return Role::bad;
    case StatusKind::accent:
        return Role::accent;
    case StatusKind::dim:
        break;
    }
    return Role::dim;
}

StatusKind status_kind_of(std::string_view job_kind) {
    if (job_kind == "ok")
        return StatusKind::ok;
    if (job_kind == "bad")
        return StatusKind::bad;
    return StatusKind::dim;
}

} // namespace vorn
