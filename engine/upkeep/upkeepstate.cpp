/*
 * Stores an on/off flag and the time of the last check as a small JSON object, and decides from
 * the two whether another check is due.
 */
#include "engine/upkeep/upkeepstate.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/atomicfile.h"
#include "base/json.h"

namespace vorn {

namespace fs = std::filesystem;
using std::chrono::system_clock;

UpkeepState read_upkeep_state(const fs::path& file) {
    UpkeepState s;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return s;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto j = parse_bounded(text);
    if (!j || !j->is_object())
        return s;
    // Each key is judged on its own: a missing or wrongly typed one keeps its default and does not
    // discard the other.
    if (auto it = j->find("automatic"); it != j->end() && it->is_boolean())
        s.automatic = it->get<bool>();
    if (auto it = j->find("last_check"); it != j->end() && it->is_number_integer())
        s.last_check = system_clock::time_point(std::chrono::seconds(it->get<long long>()));
    return s;
}

bool write_upkeep_state(const fs::path& file, const UpkeepState& s) {
    nlohmann::ordered_json j;
    j["automatic"] = s.automatic;
    // With no check yet the key is left out, so it reads back as unset.
    if (s.last_check)
        j["last_check"] =
            std::chrono::duration_cast<std::chrono::seconds>(s.last_check->time_since_epoch()).count();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return write_file_atomically(file, j.dump(1) + "\n");
}

bool upkeep_due(const UpkeepState& s, system_clock::time_point now) {
    if (!s.automatic)
        return false;
    // A last check later than now, as after the clock was set back, counts as due; otherwise
    // checks would stall until a day past it.
    if (!s.last_check || *s.last_check > now)
        return true;
    return now - *s.last_check >= std::chrono::hours(24);
}

} // namespace vorn
