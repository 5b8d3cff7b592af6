# cmake -DROOT=<repository> -P cmake/CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header of a module that is not below its own. The order is the one the
# libraries link in (CMakeLists.txt): engine modules among themselves, then framework/core, then
# framework/platform and framework/ui side by side, then the rooms of game/ from the bottom up, then app.
# Tests may include what their module may include, the module itself, the test world and the shared test
# support; the game's tests may include every room of game/, since they boot the whole game through its entry.

# <module>=<modules it may include, ;-separated>. A module may always include itself.
# The rooms of game/, lowest first. The four feature rooms stand side by side: none includes another.
set(game_all "game/tables;game/state;game/content;game/shop;game/pets;game/garden;game/tasks;game/puzzle;game/home;game/shell")
set(engine_all "engine/base;engine/json;engine/runtime;engine/scene;engine/native;engine/render;engine/audio;engine/ui;engine/tween;engine/appfw;engine/codec;engine/anim;engine/video")
set(layers
    "engine/base=NONE"
    "engine/json=engine/base"
    "engine/runtime=engine/base"
    "engine/codec=engine/base"
    "engine/scene=engine/base,engine/runtime"
    "engine/native=engine/base,engine/runtime,engine/json"
    "engine/render=engine/base,engine/runtime,engine/scene"
    "engine/audio=engine/base,engine/runtime,engine/scene"
    "engine/ui=engine/base,engine/runtime,engine/scene,engine/render"
    "engine/tween=engine/base,engine/runtime,engine/scene,engine/render,engine/ui"
    "engine/appfw=engine/base,engine/runtime,engine/json,engine/scene,engine/render,engine/ui,engine/audio"
    "engine/anim=engine/base,engine/json,engine/runtime,engine/scene,engine/render,engine/ui,engine/tween,engine/audio,engine/appfw"
    "engine/video=engine/base,engine/json,engine/runtime,engine/scene,engine/render,engine/ui,engine/tween,engine/audio,engine/appfw,engine/codec,engine/anim"
    "engine/testing=ENGINE"
    "framework/core=ENGINE"
    "framework/platform=ENGINE,framework/core"
    "framework/ui=ENGINE,framework/core"
    "game/tables=FRAMEWORK"
    "game/state=FRAMEWORK,game/tables"
    "game/content=FRAMEWORK,game/tables,game/state"
    "game/shop=FRAMEWORK,game/tables,game/state,game/content"
    "game/pets=FRAMEWORK,game/tables,game/state,game/content"
    "game/garden=FRAMEWORK,game/tables,game/state,game/content"
    "game/tasks=FRAMEWORK,game/tables,game/state,game/content"
    "game/puzzle=FRAMEWORK,game/tables,game/state,game/content,game/shop,game/pets,game/garden,game/tasks"
    "game/home=FRAMEWORK,game/tables,game/state,game/content,game/shop,game/pets,game/garden,game/tasks,game/puzzle"
    "game/shell=FRAMEWORK,GAME"
    "app=FRAMEWORK,GAME"
    "tools=FRAMEWORK,engine/testing,GAME"
    "tests/tools=FRAMEWORK,GAME,tools"
    "bench=ALL,tools"
    "fuzz=ALL"
    "tests/support=ENGINE,engine/testing,framework/core"
)
foreach(entry ${layers})
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 module)
    list(GET parts 1 below)
    string(REPLACE "," ";" below "${below}")
    set(allowed "")
    foreach(item ${below})
        if(item STREQUAL "NONE")
            continue()
        elseif(item STREQUAL "ENGINE")
            list(APPEND allowed ${engine_all})
        elseif(item STREQUAL "FRAMEWORK")
            list(APPEND allowed ${engine_all} framework/core framework/platform framework/ui)
        elseif(item STREQUAL "GAME")
            list(APPEND allowed ${game_all})
        elseif(item STREQUAL "ALL")
            list(APPEND allowed ${engine_all} engine/testing framework/core framework/platform framework/ui ${game_all}
                 tests/support)
        else()
            list(APPEND allowed ${item})
        endif()
    endforeach()
    set("allowed_${module}" ${allowed})
    list(APPEND known_modules ${module})
endforeach()

# The module a repository path belongs to: engine/base/X.h -> engine/base, game/puzzle/X.h -> game/puzzle,
# tests/framework/core/X.cpp -> tests of framework/core.
function(module_of path out)
    if(path MATCHES "^tests/support/")
        set(${out} "tests/support" PARENT_SCOPE)
    elseif(path MATCHES "^(tests/)?([a-z]+/[a-z]+)/")
        set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
    elseif(path MATCHES "^([a-z]+)/")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT}
    ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/framework/*.h ${ROOT}/framework/*.cpp
    ${ROOT}/game/*.h ${ROOT}/game/*.cpp ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/tools/*.cpp
    ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp ${ROOT}/fuzz/*.h ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp)

set(violations 0)
foreach(file ${files})
    module_of("${file}" module)
    if(NOT module IN_LIST known_modules)
        message(SEND_ERROR "${file}: its folder is not a known module; add it to cmake/CheckLayers.cmake")
        math(EXPR violations "${violations} + 1")
        continue()
    endif()
    set(allowed ${allowed_${module}})
    if(file MATCHES "^tests/")
        list(APPEND allowed engine/testing tests/support)
    endif()
    if(file MATCHES "^tests/game/")
        list(APPEND allowed ${game_all})
    endif()
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
        if(NOT header MATCHES "/")
            continue() # a file beside the including one
        endif()
        module_of("${header}" target)
        if(target STREQUAL "" OR target STREQUAL module OR target IN_LIST allowed)
            continue()
        endif()
        message(SEND_ERROR "${file} includes ${header}: ${module} may not include ${target}")
        math(EXPR violations "${violations} + 1")
    endforeach()
endforeach()

if(violations GREATER 0)
    message(FATAL_ERROR "${violations} include(s) against the module order")
endif()
list(LENGTH files checked)
message(STATUS "Module order holds in ${checked} files")
