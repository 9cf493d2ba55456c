#pragma once
// Tells whoever started the program when its first frame is on screen, for measures of the
// start: when WATTSOME_PRESENTED_FD names an open descriptor (the write end of a pipe), it gets
// one byte right after the first frame's present has returned, and is closed. Nothing a player
// sees changes; without the variable nothing happens.
#include <functional>

// The call that sends the byte, or an empty function when the variable is unset or names no
// open descriptor (a log line says why). Takes the variable out of the environment, so that
// programs the game starts (the mail, the browser) inherit neither it nor the descriptor.
std::function<void()> presentedSignalFromEnvironment();
