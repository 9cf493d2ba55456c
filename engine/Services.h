#pragma once
// Services the game reaches through the App: the stored-settings store, the asset reader, the
// sound-effect player, the system message box, text metrics, the shared random generator, the
// wall clock and the log. Backends install their own audio, message box and text metrics; the
// defaults record calls (what the headless backend and the tests use).
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Types.h"

namespace eng {

// --- Log ---------------------------------------------------------------------------------------
// One line to the debug log (stderr). Text is written as it is, never used as a format.
void log(std::string_view line);
// Tests silence the log.
void setLogEnabled(bool enabled);

// --- Stored settings ---------------------------------------------------------------------------
// bool, int and string values under string keys, kept in one file. flush() writes a temporary
// file, syncs it and renames it over the old one, so a crash leaves the old or the new file,
// never a torn one; when the file already holds exactly these values it writes nothing (a sync
// costs a start or a quit more than a frame), and a missing file counts as an empty store. A file
// that was read and is damaged is moved aside (name + ".unreadable-<time>") and the store starts
// empty; a file that cannot be read at all is left as it is, openError() says why, and nothing is
// ever written over it.
class Settings {
  public:
    using Value = std::variant<bool, int, std::string>;
    // Opens the file (creating nothing until the first flush). Empty path: in memory only.
    void open(const std::string& path);
    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setString(const std::string& key, const std::string& v);
    bool has(const std::string& key) const;
    void remove(const std::string& key);
    // Returns false (and logs) when the file could not be written; the old file stays. A stale
    // plain temporary file from an earlier run is removed first.
    bool flush();
    // Called with the reason at the first failed flush after open(), so the player hears of it
    // once a run; later flushes keep trying. An unwritable kept file (openError) is no failure.
    void setWriteFailureHandler(std::function<void(const std::string& why)> handler) {
        onWriteFailure_ = std::move(handler);
    }
    // Called after every flush that succeeded, also one that found the file up to date; a
    // browser build copies the data folder to lasting storage from here, since its files
    // otherwise live only in the page's memory (and the folder holds more than this file).
    void setFlushListener(std::function<void()> listener) { flushed_ = std::move(listener); }
    const std::map<std::string, Value>& values() const { return values_; }
    const std::string& path() const { return path_; }
    // Set when open() found a damaged file (where it was moved).
    const std::string& setAsidePath() const { return setAside_; }
    // Set when open() found a file it could not read at all: the store must not be used.
    const std::string& openError() const { return openError_; }
    void clear();

  private:
    std::string writeFile(const std::string& data);  // "" or why it failed

    std::string path_;
    std::string setAside_;
    std::string openError_;
    std::map<std::string, Value> values_;
    // The values as the file on disk holds them, in the written form; empty when unknown.
    std::optional<std::string> stored_;
    // A kept file (damaged and not movable, or unreadable) must not be replaced by a flush.
    bool writeBlocked_ = false;
    bool failureReported_ = false;
    std::function<void(const std::string&)> onWriteFailure_;
    std::function<void()> flushed_;
};

// --- Asset reader ------------------------------------------------------------------------------
// Names are relative to the assets folder. A name that is absolute, holds "..", a backslash or a
// NUL, or otherwise would leave the folder, resolves to nothing. A missing asset gives "".
class Assets {
  public:
    void setRoot(const std::string& dir);
    const std::string& root() const { return root_; }
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPath(name).empty(); }
    // Whole-file read; nullopt when missing or unreadable.
    std::optional<std::string> read(const std::string& name) const;
    // The first `bytes` bytes at most (a picture's header); nullopt when missing or unreadable.
    std::optional<std::string> readStart(const std::string& name, size_t bytes) const;

  private:
    std::optional<std::string> readUpTo(const std::string& name, size_t bytes) const;
    std::string root_;
    // The root with its links resolved, worked out once per root: every name is checked
    // against it, and a start looks up hundreds of names.
    mutable std::string resolvedFor_;
    mutable std::string resolvedRoot_;
};

// --- Sound effects -----------------------------------------------------------------------------
struct SoundPlay {
    std::string file;
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    uint64_t frame = 0;  // the App's frame number when it was played
};

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void preload(const std::string& file);
    // Returns an id for stop(); -1 when nothing plays.
    virtual int play(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                     float gain = 1);
    virtual void stop(int id) { (void)id; }
    virtual void stopAll() {}
    // Every play request, in order (kept by every backend, for tests and the script dump).
    const std::vector<SoundPlay>& played() const { return played_; }
    const std::vector<std::string>& preloaded() const { return preloaded_; }
    void clearRecord() { played_.clear(); }

  protected:
    std::vector<SoundPlay> played_;
    std::vector<std::string> preloaded_;

  private:
    int nextId_ = 1;
};

// --- System message box ------------------------------------------------------------------------
struct MessageBoxCall {
    std::string message, title;
};

class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& message, const std::string& title);
    const std::vector<MessageBoxCall>& shown() const { return shown_; }

  protected:
    std::vector<MessageBoxCall> shown_;
};

// --- Text metrics ------------------------------------------------------------------------------
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // Size of the text set in the font (asset name) at the size, lines broken at '\n' and, when
    // wrapWidth > 0, wrapped at that width. The default estimates; backends measure for real.
    virtual Size measure(const std::string& font, float size, const std::string& text,
                         float wrapWidth);
};

// --- Random and clock --------------------------------------------------------------------------
class Random {
  public:
    void seed(uint32_t s) { gen_.seed(s); }
    // Uniform integer in [lo, hi].
    int nextInt(int lo, int hi);
    // Uniform in [0, 1).
    float next01();
    // Uniform in [-1, 1].
    float nextMinus1To1() { return next01() * 2 - 1; }

  private:
    std::mt19937 gen_{5489u};
};

class Clock {
  public:
    // Seconds since the epoch: the system's, or the fixed value a test has set.
    std::time_t now() const;
    void setFixed(std::time_t t) { fixed_ = t; }
    void advance(std::time_t seconds) {
        if (fixed_) *fixed_ += seconds;
    }
    void clearFixed() { fixed_.reset(); }

  private:
    std::optional<std::time_t> fixed_;
};

}  // namespace eng
