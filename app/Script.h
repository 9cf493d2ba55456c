#pragma once
// Scripted play: one command a line, '#' starts a comment. Coordinates are world (design) units;
// cells are board cells 0..8.
//   wait S | tap X Y | drag X1 Y1 X2 Y2 [N] | tapcell X Y | dragcell X1 Y1 X2 Y2 [N]
//   key back | dump FILE | screenshot FILE | reward N | signin | signout | quit
#include <string>
#include <vector>

struct ScriptCommand {
    enum Kind {
        Wait,
        Tap,
        Drag,
        TapCell,
        DragCell,
        KeyBack,
        Dump,
        Screenshot,
        Reward,
        SignIn,
        SignOut,
        Quit
    };
    Kind kind = Wait;
    int line = 0;  // in the script file, from 1
    std::vector<double> numbers;
    int moves = 10;    // drags
    std::string file;  // dump, screenshot
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0: no error
    std::string error;
};

ScriptParse parseScript(const std::string& text);
