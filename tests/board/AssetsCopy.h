#pragma once
// The shipped assets, copied once per test program into a temporary folder that tests may write
// their own stage files into. Removed when the program ends.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace board_test {

// The shipped assets, copied once into a temporary folder that the tests may write maps into.
class AssetsCopy {
  public:
    static AssetsCopy& instance() {
        static AssetsCopy copy;
        return copy;
    }
    const std::string& root() const { return root_; }
    void writeMap(int package, int stage, const std::string& text) const {
        const auto folder = std::filesystem::path(root_) / "map" / std::to_string(package);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::to_string(stage) + ".map"), std::ios::binary) << text;
    }
    void removeMap(int package, int stage) const {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(root_) / "map" / std::to_string(package) /
                                    (std::to_string(stage) + ".map"),
                                ec);
    }
    ~AssetsCopy() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

  private:
    AssetsCopy() {
        std::random_device rd;
        root_ = (std::filesystem::temp_directory_path() /
                 ("wattsome-board-" + std::to_string(rd()) + std::to_string(rd())))
                    .string();
        std::filesystem::copy(WATTSOME_ASSETS_DIR, root_, std::filesystem::copy_options::recursive);
    }
    std::string root_;
};

}  // namespace board_test
