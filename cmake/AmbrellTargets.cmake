# Project-wide compile settings in one place.
add_library(ambrell_strict INTERFACE)
target_compile_definitions(ambrell_strict INTERFACE
    QT_USE_QSTRINGBUILDER QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH QT_STRICT_ITERATORS)
target_compile_options(ambrell_strict INTERFACE -Wall -Wextra -Wpedantic)

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# The include rule, checked on every build before any library compiles.
add_custom_target(ambrell_check_includes ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
    COMMENT "Checking that includes run only downward"
    VERBATIM)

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
    add_dependencies(${name} ambrell_check_includes)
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
