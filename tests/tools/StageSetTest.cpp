// The set as `generate-set` makes it from a seed: its first packages keep every promise of the
// set, each stage is a fair stage of its own, and the threads share the work without changing it.
#include <gtest/gtest.h>

#include <string>

#include "board/rules/MapFile.h"
#include "tools/stagegen/Checker.h"
#include "tools/stagegen/SetRules.h"
#include "tools/stagegen/StageSet.h"

namespace {

constexpr int kPackagesMade = 4;  // the whole set takes too long for a test

std::vector<stagegen::SetStage> firstPackages(std::uint64_t seed, int threads,
                                              int packages = kPackagesMade) {
    return stagegen::generateSet(seed, threads, nullptr, packages);
}

TEST(StageSet, FirstPackagesKeepTheSetRulesAndEveryStageChecks) {
    const auto set = firstPackages(20261223, 3);
    ASSERT_EQ(set.size(), static_cast<size_t>(kPackagesMade * stagegen::kStagesPerPackage));
    std::vector<stagegen::SetEntry> entries;
    for (const auto& s : set) {
        entries.push_back({s.package, s.stage, s.content, s.grade});
        const std::string name = std::to_string(s.package) + "/" + std::to_string(s.stage);
        // Unique with power sources wired and unwired, the stored solution clears, limits kept.
        for (const auto& f : stagegen::checkStage(name, rules::mapOf(s.content)))
            ADD_FAILURE() << stagegen::describe(f);
    }
    for (const auto& f : stagegen::checkSet(entries))
        ADD_FAILURE() << f.package << "/" << f.stage << ": " << f.reason;
}

TEST(StageSet, TheThreadsDoNotChangeTheSet) {
    const auto one = firstPackages(7, 1, 2), three = firstPackages(7, 3, 2);
    ASSERT_EQ(one.size(), three.size());
    for (size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(rules::writeMap(rules::mapOf(one[i].content)),
                  rules::writeMap(rules::mapOf(three[i].content)))
            << one[i].package << "/" << one[i].stage;
    }
}

// The later packages' settings, beyond the packages made above: a few stages each, through the
// package from its start to its end and the stand-out stages.
TEST(StageSet, LaterPackagesSettingsMakeStagesThatCheck) {
    for (int package = kPackagesMade + 1; package <= stagegen::kPackages; ++package) {
        for (double t : {0.0, 0.5, 1.0}) {
            for (bool special : {false, true}) {
                const std::uint64_t seed = 1000 * package + static_cast<std::uint64_t>(10 * t);
                const auto made =
                    stagegen::generate(stagegen::stageOptions(package, t, special, seed), seed);
                ASSERT_TRUE(made) << package << " at " << t;
                EXPECT_EQ(made->grade.searchNodes, 0) << package << " at " << t;
                for (const auto& f : stagegen::checkStage("stage", rules::mapOf(made->stage)))
                    ADD_FAILURE() << package << " at " << t << ": " << stagegen::describe(f);
            }
        }
    }
}

}  // namespace
