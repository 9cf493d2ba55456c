// The stored-settings file. Two halves, picked by the first byte:
// - the input as a settings file: a file the store accepts keeps every value through a flush and
//   a reopen; a file it refuses is kept aside byte for byte, and the store starts empty;
// - the input as a list of values to store: every value reads back equal after a reopen.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/FileRead.h"
#include "engine/Services.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

namespace fs = std::filesystem;

std::string freshPath() {
    const fs::path dir = fuzz::scratch() / "settings";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return (dir / "settings.txt").string();
}

void asFile(std::string_view bytes) {
    const std::string path = freshPath();
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    eng::Settings s;
    s.open(path);
    FUZZ_CHECK(s.openError().empty());
    if (!s.setAsidePath().empty()) {
        FUZZ_CHECK(s.values().empty());
        FUZZ_CHECK(!fs::exists(path));
        FUZZ_CHECK(eng::readWholeFile(s.setAsidePath()).bytes == std::string(bytes));
        return;
    }
    const auto kept = s.values();
    FUZZ_CHECK(s.flush());
    eng::Settings again;
    again.open(path);
    FUZZ_CHECK(again.setAsidePath().empty());
    FUZZ_CHECK(again.values() == kept);
}

// Values from bytes: a type byte, a key length byte, the key, then the value.
std::map<std::string, eng::Settings::Value> valuesFrom(std::string_view in) {
    std::map<std::string, eng::Settings::Value> out;
    while (in.size() >= 2) {
        const int type = static_cast<unsigned char>(in[0]) % 3;
        const size_t keyLength = std::min<size_t>(static_cast<unsigned char>(in[1]), in.size() - 2);
        std::string key(in.substr(2, keyLength));
        in.remove_prefix(2 + keyLength);
        if (type == 0) {
            out[key] = !in.empty() && (in[0] & 1);
            if (!in.empty()) in.remove_prefix(1);
        } else if (type == 1) {
            uint32_t v = 0;
            for (size_t i = 0; i < 4 && i < in.size(); ++i)
                v |= static_cast<uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
            in.remove_prefix(std::min<size_t>(4, in.size()));
            out[key] = static_cast<int>(v);
        } else {
            const size_t n =
                in.empty() ? 0 : std::min<size_t>(static_cast<unsigned char>(in[0]), in.size() - 1);
            out[key] = std::string(in.substr(in.empty() ? 0 : 1, n));
            in.remove_prefix(in.empty() ? 0 : 1 + n);
        }
    }
    return out;
}

void asValues(std::string_view bytes) {
    const std::string path = freshPath();
    const auto values = valuesFrom(bytes);
    eng::Settings s;
    s.open(path);
    for (const auto& [key, v] : values) {
        if (const bool* b = std::get_if<bool>(&v))
            s.setBool(key, *b);
        else if (const int* i = std::get_if<int>(&v))
            s.setInt(key, *i);
        else
            s.setString(key, std::get<std::string>(v));
    }
    FUZZ_CHECK(s.flush());
    eng::Settings again;
    again.open(path);
    FUZZ_CHECK(again.setAsidePath().empty());
    FUZZ_CHECK(again.values() == values);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::setLogEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest = fuzz::bytes(data + 1, size - 1);
    if (data[0] & 1)
        asValues(rest);
    else
        asFile(rest);
    return 0;
}
