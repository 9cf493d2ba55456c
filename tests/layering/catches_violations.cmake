# The layering check on a small tree with known faults: it must fail, naming exactly the includes
# that break a rule (relative and SDL includes among them) and none of the allowed ones.
cmake_minimum_required(VERSION 3.20)
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${tree})

function(source path)
  list(JOIN ARGN "\n" text)
  file(WRITE ${tree}/${path} "${text}\n")
endfunction()

source(engine/Node.cpp "#include \"engine/Node.h\"" "#include <vector>")
source(engine/Node.h "#pragma once")
source(engine/Leak.cpp "// the game's manager, by mistake" "" "#include \"core/GameManager.h\"")
source(engine/Sneak.cpp "#include \"Node.h\"" "#include \"../ui/UIBase.h\"")
source(engine/Draw.cpp "#  include <SDL2/SDL.h>")
source(engine/backend/sdl/Window.cpp "#include <SDL.h>" "#include \"engine/Node.h\"")
source(app/main.cpp "#include <SDL.h>" "#include \"core/GameManager.h\"")
source(core/GameManager.h "// #include <SDL.h> is not needed here" "#include \"engine/Node.h\"")
source(ui/UIBase.h "#include \"engine/Node.h\"")
source(ui/Window.cpp "#include \"ui/UIBase.h\"" "#include \"SDL_ttf.h\"")
source(board/CLightMap.cpp "#include \"engine/Node.h\"" "#include \"board/rules/Rules.h\"")
source(board/rules/Rules.h "#include \"board/rules/Grid.h\"" "#include \"engine/Node.h\"")
source(board/rules/Grid.h "#pragma once")
source(tools/stagegen/Solver.cpp "#include \"board/rules/Rules.h\"" "#include \"board/CLightMap.h\"")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECKER}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the layering check passed a tree with faults:\n${out}${err}")
endif()
string(REGEX MATCHALL "[^\n ]+:[0-9]+: includes [^:\n]+" named "${err}")
set(expected
  "engine/Leak.cpp:3: includes core/GameManager.h"
  "engine/Sneak.cpp:2: includes ../ui/UIBase.h"
  "board/rules/Rules.h:2: includes engine/Node.h"
  "tools/stagegen/Solver.cpp:2: includes board/CLightMap.h"
  "engine/Draw.cpp:1: includes SDL2/SDL.h"
  "ui/Window.cpp:2: includes SDL_ttf.h")
if(NOT named STREQUAL expected)
  list(JOIN expected "\n  " wanted)
  list(JOIN named "\n  " got)
  message(FATAL_ERROR "expected the check to name\n  ${wanted}\nbut it named\n  ${got}\n${err}")
endif()
