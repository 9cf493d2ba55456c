// The script reader: a script it accepts, written back one command a line, is accepted again as
// the same commands (kinds, numbers, moves and file names); one it refuses names a line of the
// script and runs nothing.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/Script.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

const char* nameOf(ScriptCommand::Kind k) {
    switch (k) {
        case ScriptCommand::Wait:
            return "wait";
        case ScriptCommand::Tap:
            return "tap";
        case ScriptCommand::Drag:
            return "drag";
        case ScriptCommand::TapCell:
            return "tapcell";
        case ScriptCommand::DragCell:
            return "dragcell";
        case ScriptCommand::KeyBack:
            return "key back";
        case ScriptCommand::Dump:
            return "dump";
        case ScriptCommand::Screenshot:
            return "screenshot";
        case ScriptCommand::Reward:
            return "reward";
        case ScriptCommand::SignIn:
            return "signin";
        case ScriptCommand::SignOut:
            return "signout";
        case ScriptCommand::Quit:
            return "quit";
    }
    return "?";
}

// The shortest text without an exponent that reads back as exactly this number: a whole number
// stays whole ("reward 200000000", not "2e+08", which is no whole number to the reader).
std::string number(double v) {
    char buf[512];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    FUZZ_CHECK(ec == std::errc());
    return std::string(buf, end);
}

std::string written(const std::vector<ScriptCommand>& commands) {
    std::string out;
    for (const ScriptCommand& c : commands) {
        out += nameOf(c.kind);
        for (double v : c.numbers) out += " " + number(v);
        if (c.kind == ScriptCommand::Drag || c.kind == ScriptCommand::DragCell)
            out += " " + std::to_string(c.moves);
        if (c.kind == ScriptCommand::Dump || c.kind == ScriptCommand::Screenshot)
            out += " " + c.file;
        out += "\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::bytes(data, size));
    const ScriptParse parsed = parseScript(text);
    if (parsed.errorLine) {
        FUZZ_CHECK(parsed.errorLine > 0 && !parsed.error.empty());
        FUZZ_CHECK(parsed.commands.empty());
        return 0;
    }
    int lastLine = 0;
    for (const ScriptCommand& c : parsed.commands) {
        FUZZ_CHECK(c.line > lastLine);
        lastLine = c.line;
        for (double v : c.numbers) FUZZ_CHECK(std::isfinite(v));
        FUZZ_CHECK(c.moves >= 1 && c.moves <= 10000);
    }
    const ScriptParse again = parseScript(written(parsed.commands));
    FUZZ_CHECK(again.errorLine == 0);
    FUZZ_CHECK(again.commands.size() == parsed.commands.size());
    for (size_t i = 0; i < parsed.commands.size(); ++i) {
        const ScriptCommand &a = parsed.commands[i], &b = again.commands[i];
        FUZZ_CHECK(a.kind == b.kind && a.numbers == b.numbers && a.moves == b.moves &&
                   a.file == b.file);
    }
    return 0;
}
