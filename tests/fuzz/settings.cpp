// The settings file as the program reads it at start: any bytes may be there after a crash, a hand edit
// or another program's write.
#include <cstddef>
#include <cstdint>

#include "app/settings/settings.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    const auto file = fuzz::write_input("settings.json", fuzz::text(data, size));
    const nlohmann::json settings = load_settings(file);
    const StoredChoices c = stored_choices(settings, "/home/user/Videos");
    (void)c;
    return 0;
}
