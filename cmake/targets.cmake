# One folder is one target, made of every source below it.

# Parsing the headers of Qt and of the standard library takes most of a build, so targets share them precompiled.
function(telvaro_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(pch_${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(pch_${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(pch_${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(CORE_HEADERS <algorithm> <functional> <map> <memory> <optional> <ranges> <span> <unordered_map> <vector>
    <QDateTime> <QDir> <QHash> <QObject> <QStringList> <QVariant>)
set(WIDGET_HEADERS ${CORE_HEADERS} <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QLabel> <QLineEdit>
    <QMessageBox> <QPainter> <QPushButton> <QTreeView> <QtEvents>)
telvaro_precompile(core HEADERS ${CORE_HEADERS} LINK Qt6::Core)
telvaro_precompile(widgets HEADERS ${WIDGET_HEADERS} LINK Qt6::Widgets)

# The folder's sources, without those of folders below it that are targets of their own and without main.cpp.
function(telvaro_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    file(GLOB nested */CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH folder)
        file(GLOB_RECURSE foreign ${folder}/*)
        list(REMOVE_ITEM sources ${foreign})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# telvaro_library(<name> [PCH core|widgets|core_tests|tests] [MOC] [PUBLIC <library>...] [PRIVATE <library>...])
# SVG files in the folder's icons/ become the resources ":/<name>/icons/*.svg".
function(telvaro_library name)
    cmake_parse_arguments(ARG "MOC" "PCH" "PUBLIC;PRIVATE" ${ARGN})
    telvaro_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
    if(ARG_PCH)
        target_precompile_headers(${name} REUSE_FROM pch_${ARG_PCH})
    endif()
    file(GLOB icons CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} icons/*.svg)
    if(icons)
        qt_add_resources(${name} ${name}_icons PREFIX /${name} FILES ${icons})
    endif()
endfunction()
