// Gives one text to the reader of every saved record. What a reader accepts must be written in a form that reads back
// the same.

#include <cstdint>

#include "tests/fuzz/saved_records.h"
#include "tests/support/test_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tide::TestEngine engine;
    for (const tide::SavedRecord& record : tide::SavedRecords()) {
        const std::optional<std::string> written = record.rewrite({reinterpret_cast<const char*>(data), size});
        if (written && record.rewrite(*written) != written) tide::Report("a record does not read back", *written);
    }
    return 0;
}
