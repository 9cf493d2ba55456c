/*
 * Runs the program from arguments to exit status. Options and the script are checked in full
 * before the data folder is prepared, so a mistake in either stops the run early. A Session is
 * then booted, driven by the script or until quit, and shut down. Each failure writes a message to
 * err and picks the status returned.
 */
#include "app/Program.h"

#include <cstdlib>
#include <ostream>

#include "app/Options.h"
#include "app/Script.h"
#include "app/Session.h"
#include "engine/FileRead.h"

#ifndef WATTSOME_DEFAULT_ASSETS
// Used only when the build doesn't define the macro; --assets overrides either.
#define WATTSOME_DEFAULT_ASSETS "assets"
#endif

namespace {
// A folder opens like a file on Linux and would read as an empty script.
std::string readScript(const std::string& path, std::string& text) {
    // Returns the problem as text, or an empty string on success; only then is the output text
    // replaced.
    eng::FileRead r = eng::readWholeFile(path);
    if (r.error == EISDIR) return "the script " + path + " is a folder";
    if (!r.bytes) return "cannot read the script " + path + ": " + r.why();
    text = std::move(*r.bytes);
    return "";
}
}  // namespace

int runProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    OptionsResult parsed = parseOptions(args, WATTSOME_DEFAULT_ASSETS);
    if (!parsed.error.empty()) {
        err << "wattsome: " << parsed.error << "\n" << usageText();
        return kExitUsage;
    }
    Options options = parsed.options;
    // Errors come first, so "--help --bogus" is a usage error and doesn't print help to out.
    if (options.help) {
        out << usageText();
        return kExitOk;
    }
    if (options.headless && options.script.empty()) {
        err << "wattsome: --headless needs --script FILE (nothing else could end the run)\n";
        return kExitUsage;
    }

    ScriptParse script;
    if (!options.script.empty()) {
        std::string text;
        if (std::string problem = readScript(options.script, text); !problem.empty()) {
            err << "wattsome: " << problem << "\n";
            return kExitUsage;
        }
        script = parseScript(text);
        if (script.errorLine) {
            err << "wattsome: " << options.script << " line " << script.errorLine << ": "
                << script.error << "\n";
            return kExitScriptError;
        }
    }

    // The environment is consulted only when --data-dir wasn't given.
    std::string dataDir = options.dataDir.empty()
                              ? defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                              : options.dataDir;
    if (dataDir.empty()) {
        err << "wattsome: no data folder: set HOME or XDG_DATA_HOME, or give --data-dir\n";
        return kExitUsage;
    }
    if (std::string problem = prepareDataDir(dataDir); !problem.empty()) {
        err << "wattsome: " << problem << "\n";
        return kExitUsage;
    }

    Session session(options, dataDir);
    std::string error;
    if (!session.boot(error)) {
        err << "wattsome: " << error << "\n";
        return kExitUsage;
    }
    // The note is only a warning: the run goes on and the status stays as it is.
    if (!session.settingsNote().empty()) err << "wattsome: " << session.settingsNote() << "\n";

    int status = kExitOk;
    if (options.script.empty()) {
        session.runUntilQuit();
    } else if (runScript(session, script.commands, error) != 0) {
        err << "wattsome: " << options.script << " " << error << "\n";
        status = kExitScriptError;
    }
    // A script error outranks the frame limit, and a run that also asked to quit counts as a
    // normal end.
    if (status == kExitOk && session.frameLimitReached() && !session.quitRequested()) {
        err << "wattsome: stopped after " << session.frames() << " frames (--max-frames)\n";
        status = kExitFrameLimit;
    }
    session.shutdown();
    return status;
}
