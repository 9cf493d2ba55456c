// Merging the cloud saved game into the local progress: the input is a local record and a cloud
// record, split at the first NUL byte (or at half). Whatever either holds, no stage loses a star
// it had in either copy, none gains one neither had, and the merged record, written and read
// back, is what was merged.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/ProgressRecord.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in = fuzz::bytes(data, size);
    size_t cut = in.find('\0');
    const bool hasNul = cut != std::string_view::npos;
    if (!hasNul) cut = in.size() / 2;
    const std::string_view localText = in.substr(0, cut), cloudText = in.substr(cut + hasNul);

    StageRecords local, cloud;
    progress::resetRecords(local);
    progress::resetRecords(cloud);
    progress::readRecord(localText, local);
    progress::readRecord(cloudText, cloud);

    StageRecords merged = local;
    progress::mergeRecord(cloudText, merged);
    for (int p = 0; p < kPackageCount; ++p) {
        FUZZ_CHECK(merged[p].size() == static_cast<size_t>(kStagesPerPackage));
        for (int s = 0; s < kStagesPerPackage; ++s) {
            FUZZ_CHECK(merged[p][s].StageNo == s + 1);
            FUZZ_CHECK(merged[p][s].Stars == std::max(local[p][s].Stars, cloud[p][s].Stars));
            FUZZ_CHECK(merged[p][s].BestScore >= local[p][s].BestScore);
        }
    }

    StageRecords back;
    progress::resetRecords(back);
    progress::readRecord(progress::writeRecord(merged, 20), back);
    for (int p = 0; p < kPackageCount; ++p)
        for (int s = 0; s < kStagesPerPackage; ++s)
            FUZZ_CHECK(back[p][s].Stars == merged[p][s].Stars);
    return 0;
}
