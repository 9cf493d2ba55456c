#pragma once
// The support mail: its subject names the game's version and the phone's system.
#include <cstddef>
#include <string>

// Longest subject the host is handed, in bytes.
constexpr std::size_t kSupportSubjectMax = 2047;

// "[CRM] Wattsome v<second>, <system> <first> Support", cut to kSupportSubjectMax bytes. The
// strings come from the host and are copied into place, never read as a format.
std::string SupportMailSubject(const std::string& first, const std::string& second,
                               const std::string& system = "Android");
// Builds the subject, naming the host's own system, and hands it to the host's "SendMail" with
// a body of one blank.
void SendSupportMail(const std::string& first, const std::string& second);
