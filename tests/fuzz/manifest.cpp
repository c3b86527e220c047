// The update manifest as the server sends it (at most MAX_MANIFEST_BYTES of it), and version texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_support.h"
#include "update/update.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    if (size > MAX_MANIFEST_BYTES)
        size = MAX_MANIFEST_BYTES;
    const std::string body = fuzz::text(data, size);
    (void)read_manifest_text(body, UPDATE_APP_ID, "1.0.0");
    (void)read_manifest_text(body, UPDATE_APP_ID, "0");
    const auto half = body.size() / 2;
    (void)parse_version(body);
    (void)is_newer(body.substr(0, half), body.substr(half));
    const auto j = fuzz::json_of(body);
    (void)parse_version(j);
    (void)is_newer(j, nlohmann::json("1.0.0"));
    return 0;
}
