// The progress record reader: whatever the stored record holds, the lists stay 7 x 60 records
// numbered 1..60 with 0 to 3 stars, the coins are a number, and the record the game writes from
// what was read reads back to the same stars and coins.
#include <cstdint>

#include "core/ProgressRecord.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

void checkLists(const StageRecords& r) {
    for (const auto& list : r) {
        FUZZ_CHECK(list.size() == static_cast<size_t>(kStagesPerPackage));
        for (size_t s = 0; s < list.size(); ++s) {
            FUZZ_CHECK(list[s].StageNo == static_cast<int>(s) + 1);
            FUZZ_CHECK(list[s].Stars >= 0 && list[s].Stars <= 3);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StageRecords read;
    progress::resetRecords(read);
    const progress::ReadResult result = progress::readRecord(fuzz::bytes(data, size), read);
    checkLists(read);
    FUZZ_CHECK(result.entriesRead + result.entriesSkipped >= 0);

    const int coins = result.coins.value_or(0);
    const std::string written = progress::writeRecord(read, coins);
    StageRecords back;
    progress::resetRecords(back);
    const progress::ReadResult again = progress::readRecord(written, back);
    FUZZ_CHECK(again.coins == coins);
    FUZZ_CHECK(again.entriesRead == kPackageCount * kStagesPerPackage);
    FUZZ_CHECK(again.entriesSkipped == 0);
    for (int p = 0; p < kPackageCount; ++p)
        for (int s = 0; s < kStagesPerPackage; ++s)
            FUZZ_CHECK(back[p][s].Stars == read[p][s].Stars);
    return 0;
}
