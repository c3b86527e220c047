/*
 * Exact, case-sensitive matching picks the kind; an empty word gives dim.
 */
#include "app/queue/status.h"

namespace vorn {

StatusKind status_kind_of(std::string_view job_kind) {
    if (job_kind == "ok")
        return StatusKind::ok;
    if (job_kind == "bad")
        return StatusKind::bad;
    return StatusKind::dim;
}

} // namespace vorn
