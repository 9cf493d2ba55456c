#pragma once
// A recording host activity: it has the methods of its table (all of the game's by default),
// records every call it gets, and can answer "getAdId" the way a phone's host does.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/HostBridge.h"

class FakeHost : public host::HostActivity {
  public:
    struct Call {
        std::string method, signature;
        std::vector<host::Arg> args;
        // The arguments as text: numbers printed in decimal.
        std::vector<std::string> texts() const;
    };

    FakeHost();
    // The lookup of this method fails from now on (whatever its signature).
    void removeMethod(const std::string& name);
    void setMethods(std::vector<host::Method> table) { methods_ = std::move(table); }

    bool lookup(const std::string& method, const std::string& signature) const override;
    void call(const std::string& method, const std::string& signature,
              const std::vector<host::Arg>& args) override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> callsTo(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(callsTo(method).size()); }
    void clear() { calls_.clear(); }

    // When set, every "getAdId" queues ReciveAdId(first, second), as the host would answer.
    std::optional<std::pair<std::string, std::string>> adIdAnswer;

  private:
    std::vector<host::Method> methods_;
    std::vector<Call> calls_;
};
