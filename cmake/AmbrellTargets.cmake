# Project-wide compile settings in one place.
add_library(ambrell_strict INTERFACE)
target_compile_definitions(ambrell_strict INTERFACE
    QT_USE_QSTRINGBUILDER QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
    QT_NO_FOREACH QT_STRICT_ITERATORS)
target_compile_options(ambrell_strict INTERFACE -Wall -Wextra -Wpedantic)

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Build speed: the libraries compile as unity batches, and every target takes
# the Qt headers from one precompiled header of its kind instead of parsing
# them again in each file.
option(AMBRELL_FAST_BUILD "Unity builds and precompiled Qt headers" ON)
set(AMBRELL_PCH_LOGIC <QObject> <QString> <QStringList> <QList> <QHash> <QDir> <QFile>
    <QFileInfo> <QProcess> <QTimer> <QCoreApplication> <QRegularExpression>
    <algorithm> <functional> <memory> <optional> <vector>)
set(AMBRELL_PCH_WIDGETS ${AMBRELL_PCH_LOGIC} <QApplication> <QWidget> <QAction> <QLabel>
    <QPushButton> <QLineEdit> <QComboBox> <QMenu> <QMessageBox> <QPlainTextEdit>)

# The owner of each precompiled header is a small object library with the
# fewest flags its users share, so that every user may take it.
if(AMBRELL_FAST_BUILD)
    file(WRITE ${CMAKE_BINARY_DIR}/ambrell_pch.cpp "// Owns a precompiled header.\n")
    function(ambrell_pch_owner kind)
        add_library(ambrell_pch_${kind} OBJECT ${CMAKE_BINARY_DIR}/ambrell_pch.cpp)
        target_link_libraries(ambrell_pch_${kind} PRIVATE ambrell_strict ${ARGN})
        target_precompile_headers(ambrell_pch_${kind} PRIVATE ${AMBRELL_PCH_${kind}})
    endfunction()
    ambrell_pch_owner(LOGIC Qt6::Core)
    ambrell_pch_owner(WIDGETS Qt6::Widgets)
endif()

# ambrell_pch(TARGET KIND): the target takes the precompiled header of its kind.
function(ambrell_pch target kind)
    if(AMBRELL_FAST_BUILD)
        target_precompile_headers(${target} REUSE_FROM ambrell_pch_${kind})
    endif()
endfunction()

# The include rule, checked on every build before any library compiles.
add_custom_target(ambrell_check_includes ALL
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
    COMMENT "Checking that includes run only downward"
    VERBATIM)

# ambrell_library(NAME [PLAIN] LAYER layer SOURCES … LIBS …); PLAIN: no Qt at
# all, so no precompiled Qt header either.
function(ambrell_library name)
    cmake_parse_arguments(ARG "PLAIN" "LAYER" "SOURCES;LIBS" ${ARGN})
    string(REGEX MATCH "^[^/]+" top "${ARG_LAYER}")
    if(NOT DEFINED AMBRELL_LAYER_RANK_${top} OR
       (NOT top STREQUAL ARG_LAYER AND NOT DEFINED AMBRELL_MODULE_RANK_${ARG_LAYER}))
        message(FATAL_ERROR "${name}: unknown layer '${ARG_LAYER}'")
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ambrell_strict ${ARG_LIBS})
    if(AMBRELL_FAST_BUILD)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
    if(ARG_PLAIN)
    elseif(ARG_LIBS MATCHES "Qt6::Widgets")
        ambrell_pch(${name} WIDGETS)
    else()
        ambrell_pch(${name} LOGIC)
    endif()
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
        string(REGEX MATCH "^[^/]+" top "${layer}")
        set(rank ${AMBRELL_LAYER_RANK_${top}})
        get_target_property(linked ${name} LINK_LIBRARIES)
        get_target_property(ilinked ${name} INTERFACE_LINK_LIBRARIES)
        foreach(lib IN LISTS linked ilinked)
            if(lib MATCHES "Qt6::Widgets|Qt::Widgets" AND rank LESS 3)
                message(FATAL_ERROR "${name} is a logic library (${layer}) and must not link ${lib}")
            endif()
            if(TARGET ${lib})
                get_target_property(other ${lib} AMBRELL_LAYER)
                if(other)
                    ambrell_may_use(verdict ${layer} ${other})
                    if(NOT verdict STREQUAL "TRUE")
                        message(FATAL_ERROR "${name} (${layer}) must not link ${lib} (${other}): links run only downward")
                    endif()
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()
