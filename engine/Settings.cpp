// The stored-settings file, one value a line:
//   wattsome-settings<TAB>1
//   b<TAB>key<TAB>1          bool (0 or 1)
//   i<TAB>key<TAB>-42        int
//   s<TAB>key<TAB>text       string
//   end<TAB>3                the number of values, so a file cut short is noticed
// Keys and strings escape backslash, tab, newline and carriage return as \\ \t \n \r.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "engine/FileRead.h"
#include "engine/Services.h"

namespace eng {

namespace {

// parseSettings compares the first line with this text exactly, so a file with any other number
// after the tab is refused as damaged.
constexpr std::string_view kHeader = "wattsome-settings\t1";

// Works in one pass, so a backslash added here is not escaped a second time: a, tab, b becomes
// a\tb. No raw tab or newline is left in the result, which lets parseSettings cut lines and fields
// before it unescapes them.
std::string escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Undoes escape. A backslash at the very end, or one before a character that escape never puts
// there, gives false; out then holds only the part decoded so far.
bool unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // Moves on to the character after the backslash. Without the size check, text ending in a
        // backslash would be read past its end.
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// The whole field must be the number: for 12x, from_chars stops at the x, so end falls short and
// the result is false. A leading space or plus sign is refused too, and so is a value that does
// not fit T.
template <class T>
bool parseNumber(std::string_view s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// The fields are views into the text behind line, which must outlive them. Empty fields are kept,
// so an s line with nothing after its second tab still has three fields and is read back as an
// empty string.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// Parses a whole file; false (with the reason) at the first thing out of place.
bool parseSettings(std::string_view text, std::map<std::string, Settings::Value>& out,
                   std::string& why) {
    if (text.empty() || text.back() != '\n') {
        why = "the file does not end with a line break";
        return false;
    }
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        // Never npos, because the text is known to end with a newline. An empty line becomes an
        // empty entry here and is refused below for having one field.
        size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    if (lines.front() != kHeader) {
        why = "line 1: expected the settings header";
        return false;
    }
    bool ended = false;
    for (size_t n = 1; n < lines.size(); ++n) {
        // n is the index from 0, with the header at 0, so n + 1 is the line number an editor
        // shows.
        const std::string where = "line " + std::to_string(n + 1) + ": ";
        if (ended) {
            why = where + "text after the end line";
            return false;
        }
        std::vector<std::string_view> f = splitTabs(lines[n]);
        // Value lines have three fields, so a value whose key is "end" cannot be taken for this
        // line.
        if (f.size() == 2 && f[0] == "end") {
            size_t count = 0;
            // The size of out stands for the values read so far, so the caller must pass an empty
            // map. Two values followed by an end line of 3 are refused.
            if (!parseNumber(f[1], count) || count != out.size()) {
                why = where + "the end line does not match the number of values";
                return false;
            }
            ended = true;
            continue;
        }
        std::string key;
        if (f.size() != 3 || f[0].size() != 1 || !unescape(f[1], key)) {
            why = where + "expected type, key and value separated by tabs";
            return false;
        }
        // Keys are compared after unescaping. Without this check a later line would silently
        // replace the value of an earlier one.
        if (out.count(key)) {
            why = where + "the key appears twice";
            return false;
        }
        // Each branch tests the type and the value together, so an unknown type letter, a bool of
        // 2 and an int out of range all reach the last branch.
        if (f[0] == "b" && (f[2] == "0" || f[2] == "1")) {
            out[key] = f[2] == "1";
        } else if (int i = 0; f[0] == "i" && parseNumber(f[2], i)) {
            out[key] = i;
        } else if (std::string s; f[0] == "s" && unescape(f[2], s)) {
            out[key] = std::move(s);
        } else {
            why = where + "bad value for its type";
            return false;
        }
    }
    // Catches a file cut exactly after a line break, which the check on the last character lets
    // through.
    if (!ended) {
        why = "the end line is missing";
        return false;
    }
    return true;
}

// The map is sorted by key, so equal values always give the same text byte for byte. flush depends
// on that when it compares the result with stored_.
std::string serialize(const std::map<std::string, Settings::Value>& values) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, v] : values) {
        if (const bool* b = std::get_if<bool>(&v)) {
            out += "b\t" + escape(key) + '\t' + (*b ? "1" : "0");
        } else if (const int* i = std::get_if<int>(&v)) {
            out += "i\t" + escape(key) + '\t' + std::to_string(*i);
        } else {
            out += "s\t" + escape(key) + '\t' + escape(std::get<std::string>(v));
        }
        out += '\n';
    }
    out += "end\t" + std::to_string(values.size()) + '\n';
    return out;
}

std::string errnoText() {
    return std::strerror(errno);
}

// write may take less than it is given: of 100 bytes, 60 may go first, and the next turn sends the
// other 40 from offset 60. A call interrupted by a signal is repeated; after any other failure
// part of the data may already be in the file.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk too.
void syncDirectoryOf(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path; its folder is the current one.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // The rename has already happened by now, so a folder that cannot be opened does not turn the
    // save into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A name beside the file that nothing uses yet, so no earlier set-aside copy is replaced.
std::string freeAsideName(const std::string& path) {
    // The time in seconds tells copies apart; when the name is already taken, -1, -2 and so on are
    // added.
    const std::string base = path + ".unreadable-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    std::string name = base;
    for (int n = 1;
         std::filesystem::symlink_status(name, ec).type() != std::filesystem::file_type::not_found;
         ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// A temporary file left by an earlier run that died mid-save is stale: a plain file (or a link)
// there is removed. Anything else (a folder) blocks the save and is named in the reason.
std::string clearTemporary(const std::string& tmp) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(tmp, ec).type();
    if (type == std::filesystem::file_type::not_found) return "";
    if (type == std::filesystem::file_type::regular ||
        type == std::filesystem::file_type::symlink) {
        // unlink removes a link itself and not the file it points to. ENOENT means the file went
        // away after the check above, which serves just as well.
        if (::unlink(tmp.c_str()) == 0 || errno == ENOENT) return "";
        return "cannot remove the stale " + tmp + ": " + errnoText();
    }
    return tmp + " is in the way and is not a file";
}

}  // namespace

// Drops all state of an earlier open first. With a path it then ends in one of three ways: stored_
// is set (a good file or none), the damaged file is moved away and a new one may be written, or
// writeBlocked_ is set and the file stays untouched. The getters work in each case and give their
// defaults for what was not loaded.
void Settings::open(const std::string& path) {
    path_ = path;
    setAside_.clear();
    openError_.clear();
    values_.clear();
    stored_.reset();
    writeBlocked_ = false;
    failureReported_ = false;
    if (path.empty()) return;

    FileRead file = readWholeFile(path);
    if (file.missing()) {
        // A file that does not exist counts as one without values, so a flush before anything is
        // set creates no file.
        stored_ = serialize(values_);
        return;
    }
    if (!file.bytes) {
        // Not read is not damaged: the file may be whole (a permission, a folder in its place).
        // Nothing is moved or written, so the player's progress is there once it can be read.
        openError_ = path + " cannot be read (" + file.why() + ")";
        writeBlocked_ = true;
        log("settings: " + openError_ + "; it is left as it is and will not be written");
        return;
    }
    std::string why;
    if (parseSettings(*file.bytes, values_, why)) {
        // Built from the values and not copied from the file, so a file with its keys in another
        // order is not rewritten until a value changes.
        stored_ = serialize(values_);
        return;
    }

    // The parser fills the map as it goes, so the values before the bad line have to be dropped.
    values_.clear();
    const std::string aside = freeAsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        // stored_ stays unset on this path, so the next flush writes a new file even if no value
        // was set.
        setAside_ = aside;
        log("settings: " + path + " is damaged (" + why + "); kept as " + aside);
    } else {
        writeBlocked_ = true;
        log("settings: " + path + " is damaged (" + why + ") and could not be moved aside (" +
            errnoText() + "); it will not be overwritten");
    }
}

// The default is returned for a missing key and also for a value of another type, as nothing is
// converted: after setInt("x", 0), getBool("x", true) gives true.
bool Settings::getBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const bool* v = std::get_if<bool>(&it->second);
    return v ? *v : def;
}

int Settings::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

std::string Settings::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

// Replaces whatever the key held, even a value of another type. Only the map changes; flush brings
// it to disk.
void Settings::setBool(const std::string& key, bool v) {
    values_[key] = v;
}
void Settings::setInt(const std::string& key, int v) {
    values_[key] = v;
}
void Settings::setString(const std::string& key, const std::string& v) {
    values_[key] = v;
}
void Settings::remove(const std::string& key) {
    values_.erase(key);
}
bool Settings::has(const std::string& key) const {
    return values_.count(key) != 0;
}
void Settings::clear() {
    values_.clear();
}

bool Settings::flush() {
    if (path_.empty()) return true;
    if (writeBlocked_) {
        log("settings: not writing " + path_ + ": it holds a file that was kept unread");
        return false;
    }
    std::string data = serialize(values_);
    // An unset stored_ equals no text, so it forces a write.
    std::string why = data == stored_ ? "" : writeFile(data);
    if (why.empty()) {
        // Updated only after success, so a failed write is tried again at the next flush.
        stored_ = std::move(data);
        // Also called when the text was unchanged and nothing had to be written.
        if (flushed_) flushed_();
        return true;
    }
    log("settings: cannot write " + path_ + ": " + why + "; the old file is kept");
    // The callback hears of the first failure after an open; later ones are only logged, until
    // open resets the flag.
    if (!failureReported_ && onWriteFailure_) {
        failureReported_ = true;
        onWriteFailure_(why);
    }
    return false;
}

// Writes the full text to a temporary file beside the real one, forces it to disk and only then
// renames it over path_. In that order a crash leaves the old file or the complete new one, never
// half of one. Returns the reason for a failure, or an empty string.
std::string Settings::writeFile(const std::string& data) {
    const std::string tmp = path_ + ".tmp";
    if (std::string blocked = clearTemporary(tmp); !blocked.empty()) return blocked;
    // Made new, never followed through a link, so nothing but our own file is written.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot create " + tmp + ": " + errnoText();
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    std::string why = ok ? "" : errnoText();
    // The descriptor is closed in any case, but an error here counts only if nothing failed
    // earlier, so the first reason is the one returned.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errnoText();
    }
    if (ok && std::rename(tmp.c_str(), path_.c_str()) != 0) {
        ok = false;
        why = errnoText();
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return why;
    }
    syncDirectoryOf(path_);
    return "";
}

}  // namespace eng
