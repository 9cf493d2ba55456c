#pragma once
// JSON of the desktop stand-ins' files and of the state dump: built as nlohmann JSON values,
// written on one line in the layout tools and tests read (", " between items, ": " after a name,
// whole numbers without a point and others with four decimals, fields in the order they were
// added). Bytes that are not UTF-8 become U+FFFD, so whatever a player or a host hands in, the
// document stays readable.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/HostBridge.h"

// Fields keep the order in which they were added.
using Json = nlohmann::ordered_json;

// The value as one line of JSON text, without a line end.
std::string jsonLine(const Json& value);
// The arguments of a call: numbers and strings.
Json jsonArgs(const std::vector<host::Arg>& args);
