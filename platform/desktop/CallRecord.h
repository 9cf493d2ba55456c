#pragma once
// One call a desktop stand-in received, kept for the script's state dump.
#include <string>
#include <vector>

#include "platform/HostBridge.h"

struct CallRecord {
    std::string target;  // the host method's class, or the plug-in ("games", "admob", ...)
    std::string call;    // the method or operation
    std::vector<host::Arg> args;
};
