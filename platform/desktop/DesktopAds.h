#pragma once
// The ad, video-ad and social plug-ins on a desktop: they accept every call and record it. No
// video is ever shown; rewards are reported through the host (the script's `reward N`).
#include <string>
#include <vector>

#include "platform/AdPlugins.h"
#include "platform/desktop/CallRecord.h"

class DesktopAds : public AdPluginBackend {
  public:
    void onCall(const std::string& plugin, const std::string& call,
                const std::vector<std::string>& args) override {
        CallRecord r{plugin, call, {}};
        for (const auto& a : args) r.args.emplace_back(a);
        calls_.push_back(std::move(r));
    }
    const std::vector<CallRecord>& calls() const { return calls_; }

  private:
    std::vector<CallRecord> calls_;
};
