/*
 * Turns a JSON value into one line of text by walking it recursively. Objects and arrays supply
 * the brackets and separators, while strings, fractions and the remaining kinds each have their
 * own formatting.
 */
#include "platform/desktop/JsonText.h"

#include <cmath>
#include <cstdio>

namespace {

// nlohmann's escaping; broken UTF-8 is replaced rather than thrown at us.
std::string quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string number(double v) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(v)) return "null";
    char buf[64];
    // A floating value of 3.0 is written as 3, and 2.5 as 2.5000.
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

void write(const Json& value, std::string& out) {
    // Empty until the first item is out, so an empty object gives {} and no comma leads or trails.
    // Each nested call has its own: a field b holding 2 and 3 becomes "b": [2, 3].
    const char* separator = "";
    switch (value.type()) {
        case Json::value_t::object:
            out += '{';
            for (auto it = value.begin(); it != value.end(); ++it, separator = ", ") {
                out += separator + quoted(it.key()) + ": ";
                write(it.value(), out);
            }
            out += '}';
            return;
        case Json::value_t::array:
            out += '[';
            for (const Json& item : value) {
                out += separator;
                write(item, out);
                separator = ", ";
            }
            out += ']';
            return;
        case Json::value_t::string:
            out += quoted(value.get_ref<const std::string&>());
            return;
        case Json::value_t::number_float:
            out += number(value.get<double>());
            return;
        default:  // null, booleans and whole numbers as nlohmann writes them
            out += value.dump();
            return;
    }
}

}  // namespace

std::string jsonLine(const Json& value) {
    std::string out;
    write(value, out);
    return out;
}

Json jsonArgs(const std::vector<host::Arg>& args) {
    // Made an array from the start, because a default value is null and a call without arguments
    // must give [].
    Json out = Json::array();
    for (const host::Arg& arg : args) {
        if (const int* n = std::get_if<int>(&arg))
            out.push_back(*n);
        else
            out.push_back(std::get<std::string>(arg));
    }
    return out;
}
