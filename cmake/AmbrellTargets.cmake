# Project-wide compile settings in one place.
add_library(ambrell_strict INTERFACE)
target_compile_definitions(ambrell_strict INTERFACE
    QT_USE_QSTRINGBUILDER QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH QT_STRICT_ITERATORS)
target_compile_options(ambrell_strict INTERFACE -Wall -Wextra -Wpedantic)

# The layers, from the bottom. A library may link and include only layers
# below its own (and its own folder); convert and online are peers that do not
# know each other. Everything below ui is logic: tested without a display, so
# it never links Widgets.
set(AMBRELL_LAYER_RANK_platform 0)
set(AMBRELL_LAYER_RANK_core 1)
set(AMBRELL_LAYER_RANK_convert 2)
set(AMBRELL_LAYER_RANK_online 2)
set(AMBRELL_LAYER_RANK_ui 3)
set(AMBRELL_LAYER_RANK_app 4)
set(AMBRELL_LAYERS platform core convert online ui app)

# ambrell_library(NAME LAYER layer SOURCES … LIBS …)
function(ambrell_library name)
    cmake_parse_arguments(ARG "" "LAYER" "SOURCES;LIBS" ${ARGN})
    if(NOT DEFINED AMBRELL_LAYER_RANK_${ARG_LAYER})
        message(FATAL_ERROR "${name}: unknown layer '${ARG_LAYER}'")
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ambrell_strict ${ARG_LIBS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES AMBRELL_LAYER ${ARG_LAYER})
    set_property(GLOBAL APPEND PROPERTY AMBRELL_LIBRARIES ${name})
endfunction()

# Run once every target exists: a library that links upward, or a logic
# library that links Widgets, stops the configure step.
function(ambrell_check_layers)
    get_property(libs GLOBAL PROPERTY AMBRELL_LIBRARIES)
    foreach(name IN LISTS libs)
        get_target_property(layer ${name} AMBRELL_LAYER)
        set(rank ${AMBRELL_LAYER_RANK_${layer}})
        get_target_property(linked ${name} LINK_LIBRARIES)
        get_target_property(ilinked ${name} INTERFACE_LINK_LIBRARIES)
        foreach(lib IN LISTS linked ilinked)
            if(lib MATCHES "Qt6::Widgets|Qt::Widgets" AND rank LESS 3)
                message(FATAL_ERROR "${name} is a logic library (${layer}) and must not link ${lib}")
            endif()
            if(TARGET ${lib})
                get_target_property(other ${lib} AMBRELL_LAYER)
                if(other AND NOT other STREQUAL layer)
                    if(NOT AMBRELL_LAYER_RANK_${other} LESS rank)
                        message(FATAL_ERROR "${name} (${layer}) must not link ${lib} (${other}): links run only downward")
                    endif()
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()

# The same rule for the sources: every project header a file includes must
# come from its own folder or a layer below.
function(ambrell_check_includes)
    foreach(layer IN LISTS AMBRELL_LAYERS)
        set(rank ${AMBRELL_LAYER_RANK_${layer}})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/${layer}/*.h ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
        foreach(source IN LISTS sources)
            file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
            foreach(line IN LISTS includes)
                string(REGEX MATCH "\"([a-z_]+)/" _ "${line}")
                set(other ${CMAKE_MATCH_1})
                if(other STREQUAL layer OR NOT DEFINED AMBRELL_LAYER_RANK_${other})
                    continue()
                endif()
                if(NOT AMBRELL_LAYER_RANK_${other} LESS rank)
                    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${source})
                    message(FATAL_ERROR "${rel} (${layer}) must not include from ${other}/: includes run only downward")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
