#pragma once
// What the page does for the game that a desktop does through its own programs and files:
// links open through the browser, record lines go to the console, and the data folder, which
// lives in the page's memory, is copied to the browser's IndexedDB.
#include <string>

#include "engine/Types.h"

namespace web {

// Where the data folder is mounted (IndexedDB behind it) and where the shipped assets are.
inline constexpr const char* kDataDir = "/data";
inline constexpr const char* kAssetsDir = "/assets";

// mailto: links go to the browser's mail handler, other links to a new tab.
bool openLink(const std::string& url);
// A record line (a reminder, an analytics event) as it is, one JSON object, on the console.
void consoleLine(const std::string& file, const std::string& line);
// Copies the data folder to IndexedDB; a copy asked for while one runs follows it.
void saveDataFolder();
// The emulated phone screen for the browser window: the window itself when it is at least as
// tall as the design (3 by 5), else the widest such portrait inside it, letterboxed.
eng::Size screenForWindow(double cssWidth, double cssHeight, double pixelRatio);
eng::Size pageScreen();
// Tells the page that the first frame is on the canvas (the loading bar goes).
void firstFrameShown();

}  // namespace web
