/*
 * Answers method lookups from a list that tests can shorten, and logs each call so that tests can
 * read it back by method name.
 */
#include "tests/support/FakeHost.h"

#include <algorithm>

FakeHost::FakeHost() : methods_(host::methodTable()) {}

// Numbers become decimal text, so that mixed arguments can be compared as strings.
std::vector<std::string> FakeHost::Call::texts() const {
    std::vector<std::string> out;
    for (const host::Arg& a : args)
        out.push_back(std::holds_alternative<int>(a) ? std::to_string(std::get<int>(a))
                                                     : std::get<std::string>(a));
    return out;
}

// Removes every signature of that name, so later lookups of it fail.
void FakeHost::removeMethod(const std::string& name) {
    std::erase_if(methods_, [&](const host::Method& m) { return name == m.name; });
}

bool FakeHost::lookup(const std::string& method, const std::string& signature) const {
    return std::any_of(methods_.begin(), methods_.end(), [&](const host::Method& m) {
        return method == m.name && signature == m.signature;
    });
}

void FakeHost::call(const std::string& method, const std::string& signature,
                    const std::vector<host::Arg>& args) {
    // Logged before the answer below, which arrives while this call is still running, so calls
    // made in response come later in the log.
    calls_.push_back({method, signature, args});
    if (method == "getAdId" && adIdAnswer)
        host::AppActivity_ReciveAdId(adIdAnswer->first, adIdAnswer->second);
}

std::vector<FakeHost::Call> FakeHost::callsTo(const std::string& method) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}
