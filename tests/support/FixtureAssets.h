#pragma once
// An assets folder for one test: every shipped asset (linked, not copied), with some files left
// out or replaced by the test's own.
#include <filesystem>
#include <set>
#include <string>

#include "tests/engine/TempFolder.h"

class FixtureAssets {
  public:
    // `without`: top-level names of the shipped folder to leave out ("UserData.data").
    explicit FixtureAssets(std::set<std::string> without = {},
                           const std::string& shipped = WATTSOME_ASSETS_DIR) {
        namespace fs = std::filesystem;
        for (const auto& e : fs::directory_iterator(shipped)) {
            std::string name = e.path().filename().string();
            if (!without.count(name)) fs::create_symlink(e.path(), folder_.path() / name);
        }
    }
    // Replaces (or adds) one file; a linked folder on its way is turned into a real one.
    void write(const std::string& name, const std::string& bytes) {
        namespace fs = std::filesystem;
        fs::path rel(name);
        fs::path at = folder_.path();
        for (auto it = rel.begin(); std::next(it) != rel.end(); ++it) {
            at /= *it;
            if (fs::is_symlink(at)) unlink(at);
        }
        fs::path file = folder_.path() / rel;
        if (fs::is_symlink(file)) fs::remove(file);
        folder_.write(name, bytes);
    }
    std::string path() const { return folder_.path().string(); }

  private:
    // A linked folder becomes a real one holding links to what it held.
    static void unlink(const std::filesystem::path& link) {
        namespace fs = std::filesystem;
        fs::path target = fs::read_symlink(link);
        fs::remove(link);
        fs::create_directories(link);
        for (const auto& e : fs::directory_iterator(target))
            fs::create_symlink(e.path(), link / e.path().filename());
    }
    testing_support::TempFolder folder_;
};
