# The layers, from the bottom. A library may link and include only layers
# below its own (and its own folder); convert and online are peers that do not
# know each other, and so are ui and cli. Everything below ui is logic: tested
# without a display, so it never links Widgets.
set(AMBRELL_LAYER_RANK_platform 0)
set(AMBRELL_LAYER_RANK_core 1)
set(AMBRELL_LAYER_RANK_convert 2)
set(AMBRELL_LAYER_RANK_online 2)
set(AMBRELL_LAYER_RANK_ui 3)
set(AMBRELL_LAYER_RANK_cli 3)
set(AMBRELL_LAYER_RANK_app 4)
set(AMBRELL_LAYERS platform core convert online ui cli app)

# A layer with modules keeps every source in one of their folders, and the
# same rule holds between them: a module includes only its own folder and
# modules of a lower rank; modules of one rank do not know each other.
set(AMBRELL_LAYER_MODULES_convert format filters command encoder output checks jobs intake chunks run preview plan)
set(AMBRELL_MODULE_RANK_convert/format 0)
set(AMBRELL_MODULE_RANK_convert/filters 1)
set(AMBRELL_MODULE_RANK_convert/command 2)
set(AMBRELL_MODULE_RANK_convert/encoder 3)
set(AMBRELL_MODULE_RANK_convert/output 4)
set(AMBRELL_MODULE_RANK_convert/checks 4)
set(AMBRELL_MODULE_RANK_convert/jobs 5)
set(AMBRELL_MODULE_RANK_convert/intake 5)
set(AMBRELL_MODULE_RANK_convert/chunks 5)
set(AMBRELL_MODULE_RANK_convert/run 6)
set(AMBRELL_MODULE_RANK_convert/preview 7)
# Above run: a plan runs its tasks through the run, one entry at a time.
set(AMBRELL_MODULE_RANK_convert/plan 7)

# ambrell_may_use(RESULT from to): whether the unit `from` ("convert/run",
# "ui") may include or link the unit `to`. RESULT is TRUE, or the rule's
# words for why not.
function(ambrell_may_use result from to)
    string(REGEX MATCH "^[^/]+" from_layer "${from}")
    string(REGEX MATCH "^[^/]+" to_layer "${to}")
    if(from STREQUAL to)
        set(${result} TRUE PARENT_SCOPE)
    elseif(NOT from_layer STREQUAL to_layer)
        if(AMBRELL_LAYER_RANK_${to_layer} LESS AMBRELL_LAYER_RANK_${from_layer})
            set(${result} TRUE PARENT_SCOPE)
        else()
            set(${result} "includes run only downward" PARENT_SCOPE)
        endif()
    elseif(AMBRELL_MODULE_RANK_${to} LESS AMBRELL_MODULE_RANK_${from})
        set(${result} TRUE PARENT_SCOPE)
    else()
        set(${result} "includes run only downward, between the modules of ${from_layer}/ too" PARENT_SCOPE)
    endif()
endfunction()

# ambrell_unit_of(RESULT path): the unit a path relative to the root belongs
# to: "convert/run" for convert/run/x.h, "ui" for ui/x.h, "convert" for a
# file at the top of a layer with modules (which the check refuses), empty
# outside every layer.
function(ambrell_unit_of result path)
    set(${result} "" PARENT_SCOPE)
    if(NOT path MATCHES "^([a-z_]+)/(.*)$")
        return()
    endif()
    set(layer ${CMAKE_MATCH_1})
    set(rest ${CMAKE_MATCH_2})
    if(NOT DEFINED AMBRELL_LAYER_RANK_${layer})
        return()
    endif()
    set(unit ${layer})
    if(DEFINED AMBRELL_LAYER_MODULES_${layer} AND rest MATCHES "^([a-z_]+)/")
        if(DEFINED AMBRELL_MODULE_RANK_${layer}/${CMAKE_MATCH_1})
            set(unit ${layer}/${CMAKE_MATCH_1})
        endif()
    endif()
    set(${result} ${unit} PARENT_SCOPE)
endfunction()
