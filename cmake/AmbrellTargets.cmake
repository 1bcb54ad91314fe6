# Project-wide compile settings in one place.
add_library(ambrell_strict INTERFACE)
target_compile_definitions(ambrell_strict INTERFACE
    QT_USE_QSTRINGBUILDER QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH QT_STRICT_ITERATORS)
target_compile_options(ambrell_strict INTERFACE -Wall -Wextra -Wpedantic)

# A logic library: Qt Core (and what is listed) but never Widgets, so it is
# tested without a display. The check runs at configure time.
function(ambrell_logic_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ambrell_strict ${ARG_LIBS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    foreach(lib IN LISTS ARG_LIBS)
        if(lib STREQUAL "Qt6::Widgets" OR lib STREQUAL "ambrell_ui")
            message(FATAL_ERROR "${name} is a logic library and must not link ${lib}")
        endif()
    endforeach()
endfunction()
