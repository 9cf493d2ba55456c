/*
 * Carries out the game's host calls by method name. call records the name and arguments, then
 * picks a branch; links leave through launch and JSON lines through record, each with a
 * replaceable callback and a built-in default. The ad id is answered later: call counts the
 * requests and poll pays them out. poll also collects finished link openers, so it has to be
 * called regularly.
 */
#include "platform/desktop/DesktopHost.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>

#include "engine/App.h"
#include "engine/Services.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/JsonText.h"

extern char** environ;

namespace {
// Arguments are read leniently: an index past the end gives an empty string and a whole number its
// decimal digits, so a short argument list leaves blank fields instead of reading out of range.
std::string text(const std::vector<host::Arg>& args, size_t i) {
    if (i >= args.size()) return "";
    if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
    return std::to_string(std::get<int>(args[i]));
}
// Gives 0 for an absent argument and for a string, which is not parsed.
int number(const std::vector<host::Arg>& args, size_t i) {
    if (i >= args.size()) return 0;
    if (const int* n = std::get_if<int>(&args[i])) return *n;
    return 0;
}
}  // namespace

DesktopHost::DesktopHost(std::string dataDir, Launcher launcher)
    : dataDir_(std::move(dataDir)), launcher_(std::move(launcher)) {}

DesktopHost::~DesktopHost() {
    reapChildren(false);
}

// Name and signature must both match one table row; a known name with another signature is
// refused.
bool DesktopHost::lookup(const std::string& method, const std::string& signature) const {
    for (const host::Method& m : host::methodTable())
        if (method == m.name && signature == m.signature) return true;
    return false;
}

void DesktopHost::call(const std::string& method, const std::string&,
                       const std::vector<host::Arg>& args) {
    // Recorded before the branches, so a method that has no branch here still shows up in calls_.
    calls_.push_back({"AppActivity", method, args});
    if (method == "getAdId") {
        ++adIdRequests_;
    } else if (method == "SendMail") {
        launch(mailtoLink(text(args, 0), text(args, 1)));
    } else if (method == "GoReview") {
        launch(kGamePage);
    } else if (method == "KillApp") {
        eng::App::instance().requestQuit();
    } else if (method == "fnNotification") {
        // id and time pass through text, so a number 7 is written as "7" in quotes. The cancel
        // record below writes its id the same way, which lets the two be matched.
        record(jsonLine(Json{{"call", "fnNotification"},
                             {"title", text(args, 0)},
                             {"message", text(args, 1)},
                             {"id", text(args, 2)},
                             {"time", text(args, 3)}}),
               "reminders.jsonl");
    } else if (method == "fnNotificationCancel") {
        record(jsonLine(Json{{"call", "fnNotificationCancel"}, {"id", text(args, 0)}}),
               "reminders.jsonl");
    } else if (method == "fnGameAnalyticsResourceEventJNI") {
        record(jsonLine(Json{{"event", "resource"},
                             {"flow_type", number(args, 0)},
                             {"currency", text(args, 1)},
                             {"amount", number(args, 2)},
                             {"item_type", text(args, 3)},
                             {"item_id", text(args, 4)}}),
               "analytics.jsonl");
    } else if (method == "fnGameAnalyticsProgressionEventJNI") {
        record(jsonLine(Json{{"event", "progression"},
                             {"status", number(args, 0)},
                             {"names", {text(args, 1), text(args, 2), text(args, 3)}}}),
               "analytics.jsonl");
    }
}

// An answer asked for on one frame arrives on a later one, as a phone's would.
void DesktopHost::poll() {
    // Old answers are paid out before new requests are moved up. A request made before poll 1 is
    // therefore answered in poll 2; with the steps swapped it would be answered in poll 1.
    for (; adIdAnswers_ > 0; --adIdAnswers_)
        host::AppActivity_ReciveAdId(systemName(), kGameVersion);
    adIdAnswers_ = adIdRequests_;
    adIdRequests_ = 0;
    reapChildren(false);
}

void DesktopHost::reportRewardedVideo(int type) {
    host::AppActivity_RewardTypeCall(type);
}

void DesktopHost::record(const std::string& line, const char* file) {
    // A set writer replaces the file altogether: nothing is appended to the data folder.
    if (lineWriter_) {
        lineWriter_(file, line);
        return;
    }
    std::string path = (std::filesystem::path(dataDir_) / file).string();
    if (!desktop::appendLine(path, line)) eng::log("host: could not write " + path);
}

std::string DesktopHost::percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a signed 0xC3 would be negative and index before the start of
    // hex. As it is, 0xC3 gives "%C3", and a blank gives "%20".
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string DesktopHost::mailtoLink(const std::string& subject, const std::string& body) {
    // Encoding keeps the text inside its own field: the "&" of a subject "A & B" becomes "%26" and
    // cannot start another one.
    return std::string("mailto:") + kSupportAddress + "?subject=" + percentEncode(subject) +
           "&body=" + percentEncode(body);
}

std::string DesktopHost::systemName() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.release;
}

bool DesktopHost::launch(const std::string& url) {
    // Stored before the attempt, so openedLinks also lists links that failed to open.
    opened_.push_back(url);
    bool ok = launcher_ ? launcher_(url) : spawnXdgOpen(url);
    if (!ok) eng::log("host: could not open " + url);
    return ok;
}

// The link is one argument of its own: nothing in it is ever read by a shell.
bool DesktopHost::spawnXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    // The list must end with a null pointer, and the strings it points to must live until the
    // spawn call returns.
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) return false;
    // Success means the process started, not that the link opened. The pid is kept so that
    // reapChildren can collect it; otherwise it would stay a zombie after it ends.
    children_.push_back(pid);
    return true;
}

void DesktopHost::reapChildren(bool wait) {
    std::erase_if(children_, [wait](pid_t pid) {
        int status = 0;
        // Without waiting, a child that is still running returns 0 and stays in the list. A
        // collected child, or one the system no longer knows as ours (ECHILD), is dropped.
        pid_t r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}
