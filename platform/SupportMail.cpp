#include "platform/SupportMail.h"

#include "platform/HostBridge.h"

namespace {

// A cut in the middle of a UTF-8 sequence would hand the host a broken character: step back to
// the start of the sequence that the cut splits.
void cutAtCharacter(std::string& s, std::size_t max) {
    if (s.size() <= max) return;
    std::size_t end = max;
    auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    while (end > 0 && continuation(static_cast<unsigned char>(s[end]))) --end;
    s.resize(end);
}

}  // namespace

std::string SupportMailSubject(const std::string& first, const std::string& second,
                               const std::string& system) {
    std::string subject = "[CRM] Wattsome v";
    subject += second;
    subject += ", ";
    subject += system;
    subject += " ";
    subject += first;
    subject += " Support";
    cutAtCharacter(subject, kSupportSubjectMax);
    return subject;
}

void SendSupportMail(const std::string& first, const std::string& second) {
    const host::HostActivity* activity = host::activity();
    host::SendMail(
        SupportMailSubject(first, second, activity ? activity->systemFamily() : "Android"), " ");
}
