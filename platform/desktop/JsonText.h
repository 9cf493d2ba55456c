#pragma once
// Text for JSON documents: every string is escaped, and bytes that are not UTF-8 become U+FFFD,
// so whatever a player or a host hands in, the document stays readable.
#include <string>
#include <string_view>
#include <vector>

#include "platform/HostBridge.h"

// A JSON string literal, quotes included.
std::string jsonString(std::string_view text);
// An argument as JSON: a number or a string.
std::string jsonArg(const host::Arg& arg);
// "[a, b, ...]" of the arguments.
std::string jsonArgs(const std::vector<host::Arg>& args);
