# Checks the layering on the sources under ROOT and fails naming every include that breaks it:
#   the engine includes nothing of the game, the program or the tools;
#   the puzzle's rules (board/rules/) stand alone, so that the board and the tools share them;
#   the tools take nothing of the game but those rules;
#   only the engine's backends and the program include SDL.
# Tests and benchmarks are not checked: they drive the window backend themselves.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layering.cmake")
endif()

set(violations "")
set(checked_files 0)

# The include's path from ROOT: a quoted include is first looked for beside the file.
function(resolve_include out file name quoted)
  if(quoted)
    get_filename_component(dir ${file} DIRECTORY)
    cmake_path(SET beside NORMALIZE "${dir}/${name}")
    if(EXISTS "${beside}")
      file(RELATIVE_PATH relative ${ROOT} "${beside}")
      set(${out} "${relative}" PARENT_SCOPE)
      return()
    endif()
  endif()
  cmake_path(SET normal NORMALIZE "${name}")
  set(${out} "${normal}" PARENT_SCOPE)
endfunction()

function(line_of out text line)
  string(FIND "${text}" "${line}" at)
  string(SUBSTRING "${text}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR number "${count} + 1")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

# Every source under the folders (but not under the excepted ones) may not include a path that
# matches `forbidden` unless it matches `allowed`.
function(check_rule folders excepted forbidden allowed reason)
  set(found "${violations}")
  set(count ${checked_files})
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files LIST_DIRECTORIES false
      ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.c ${ROOT}/${folder}/*.cpp)
    list(SORT files)
    foreach(file IN LISTS files)
      file(RELATIVE_PATH relative ${ROOT} ${file})
      set(skip FALSE)
      foreach(except IN LISTS excepted)
        if(relative MATCHES "^${except}/")
          set(skip TRUE)
        endif()
      endforeach()
      if(skip)
        continue()
      endif()
      math(EXPR count "${count} + 1")
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
      foreach(line IN LISTS includes)
        string(REGEX MATCH "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)" _ "${line}")
        set(name ${CMAKE_MATCH_2})
        set(quoted FALSE)
        if(CMAKE_MATCH_1 STREQUAL "\"")
          set(quoted TRUE)
        endif()
        resolve_include(path ${file} "${name}" ${quoted})
        if(NOT path MATCHES "${forbidden}")
          continue()
        endif()
        if(allowed AND path MATCHES "${allowed}")
          continue()
        endif()
        file(READ ${file} text)
        line_of(number "${text}" "${line}")
        list(APPEND found "${relative}:${number}: includes ${name}: ${reason}")
      endforeach()
    endforeach()
  endforeach()
  set(violations "${found}" PARENT_SCOPE)
  set(checked_files ${count} PARENT_SCOPE)
endfunction()

check_rule("engine" "" "^(core|board|ui|platform|app|tools)/" ""
  "the engine includes nothing of the game")
check_rule("board/rules" "" "^(engine|core|board|ui|platform|app|tools)/" "^board/rules/"
  "the rules stand alone, shared by the board and the tools")
check_rule("tools" "" "^(engine|core|board|ui|platform|app)/" "^board/rules/"
  "the tools share only the rules with the game")
check_rule("engine;core;board;ui;platform;tools" "engine/backend"
  "(^|/)SDL[A-Za-z0-9_]*\\.h$" "" "only engine/backend/ and app/ include SDL")

list(LENGTH violations broken)
if(broken GREATER 0)
  foreach(violation IN LISTS violations)
    message(NOTICE "${violation}")
  endforeach()
  message(FATAL_ERROR "${broken} layering violations")
endif()
message(STATUS "The layering holds (${checked_files} checks of source files).")
