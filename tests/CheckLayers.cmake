# Fails when an include of src/ points up the layers. Run as
#   cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake
#
# A folder is a layer (base, app, cli) or a subsystem of one (core/<name>, ui/<name>). A file may
# include its own folder, any folder of a lower layer, and the subsystems of its own layer that
# come before its own in the lists below, so that the subsystems of a layer form no cycle either.
# The core and base never include a widget or print-support header, and only core/reports paints
# (QtGui), for its PDF pages.

cmake_minimum_required(VERSION 3.25)

set(core_order database reference store settings network update engine entry session reports comparison
               mail archive)
set(ui_order widgets dialogs items reports consultation cases settings archive updater main)
# The layers each layer may include besides itself.
set(lower_base "")
set(lower_core base)
set(lower_ui base core)
set(lower_cli base core)
set(lower_app base core ui cli)

set(widget_headers "QtWidgets|QtPrintSupport|QWidget|QDialog|QMainWindow|QApplication|QPrinter|QMessageBox|QAbstractButton|QLineEdit|QTableView|QLabel|QPushButton|QComboBox|QCheckBox")
set(paint_headers "QtGui|QGuiApplication|QPainter|QPdfWriter|QFont|QPaintDevice|QPagedPaintDevice|QPageLayout|QImage|QPixmap|QIcon|QColor|QClipboard|QTextDocument")

# layer;subsystem of a path below src/ ("core/engine/X.h" -> core;engine, "base/X.h" -> base;"").
function(split_folder path out_layer out_subsystem)
    string(REPLACE "/" ";" parts "${path}")
    list(GET parts 0 layer)
    set(subsystem "")
    if(layer STREQUAL "core" OR layer STREQUAL "ui")
        list(GET parts 1 subsystem)
    endif()
    set(${out_layer} ${layer} PARENT_SCOPE)
    set(${out_subsystem} "${subsystem}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(violations "")
foreach(source IN LISTS sources)
    split_folder("${source}" layer subsystem)
    if(NOT DEFINED lower_${layer})
        list(APPEND violations "${source}: folder ${layer} is not a layer")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+/[^\"]*)\"")
            set(target "${CMAKE_MATCH_1}")
            split_folder("${target}" target_layer target_subsystem)
            if(target_layer STREQUAL layer)
                if(NOT subsystem STREQUAL "" AND NOT target_subsystem STREQUAL subsystem)
                    list(FIND ${layer}_order "${subsystem}" own_rank)
                    list(FIND ${layer}_order "${target_subsystem}" target_rank)
                    if(own_rank EQUAL -1 OR target_rank EQUAL -1 OR target_rank GREATER own_rank)
                        list(APPEND violations "${source} includes ${target}")
                    endif()
                endif()
            elseif(NOT target_layer IN_LIST lower_${layer})
                list(APPEND violations "${source} includes ${target}")
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<(${widget_headers})")
            if(layer STREQUAL "base" OR layer STREQUAL "core" OR layer STREQUAL "cli")
                list(APPEND violations "${source} includes the widget header ${CMAKE_MATCH_1}")
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<(${paint_headers})")
            if(layer STREQUAL "base" OR (layer STREQUAL "core" AND NOT subsystem STREQUAL "reports"))
                list(APPEND violations "${source} includes the painting header ${CMAKE_MATCH_1}")
            endif()
        endif()
    endforeach()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Includes that point up the layers:\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, every include points down the layers")
