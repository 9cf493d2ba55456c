#pragma once
// Reads XML property lists (dict, array, key, string, integer, real, true, false; date is read
// and ignored) for picture sheets and particle descriptions. Bad or truncated input gives a clear
// error, never a crash.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PlistValue {
    enum class Type { String, Integer, Real, Bool, Array, Dict, Date };
    Type type = Type::String;
    std::string string;
    long long integer = 0;
    double real = 0;
    bool boolean = false;
    std::vector<PlistValue> array;
    std::map<std::string, PlistValue> dict;

    const PlistValue* find(const std::string& key) const;
    // Numbers from integer, real or numeric string values; def otherwise.
    double number(const std::string& key, double def = 0) const;
    std::string text(const std::string& key, const std::string& def = "") const;
};

// Parses a whole document; on failure returns nullopt and sets *error to what and where.
std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error = nullptr);

// "{{x,y},{w,h}}" and "{x,y}" strings of picture sheets.
bool parseRectString(std::string_view s, float out[4]);
bool parsePointString(std::string_view s, float out[2]);

}  // namespace eng
