# Fails when a file of a lower layer includes a header of a higher one:
#   game/  may include Qt Core and game/ only;
#   data/  may add Qt SQL and data/;
#   neither may include Qt Widgets, Qt GUI, ui/ or records/.
# cmake -DSOURCE_DIR=<checkout> -P CheckLayerIncludes.cmake

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Qt GUI and Qt Widgets by module path, and their classes included by name.
set(widget_headers
  "QtWidgets/" "QtGui/" "QtOpenGL" "QtPrintSupport/"
  "QAbstractButton" "QAccessible" "QAction" "QApplication" "QBrush" "QCheckBox" "QClipboard"
  "QColor" "QComboBox" "QCursor" "QDesktopServices" "QDialog" "QFont" "QFrame" "QGuiApplication"
  "QIcon" "QImage" "QKeyEvent" "QKeySequence" "QLabel" "QLayout" "QLineEdit" "QListWidget"
  "QMainWindow" "QMenu" "QMenuBar" "QMessageBox" "QMouseEvent" "QPaintEvent" "QPainter" "QPalette"
  "QPen" "QPixmap" "QPushButton" "QScreen" "QShortcut" "QTextBrowser" "QValidator" "QWidget"
  "QWindow" "QtWidgets" "QtGui")
list(JOIN widget_headers "|" widget_alternatives)
set(widget_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](${widget_alternatives})")

set(failures "")
foreach(layer game data)
  set(upper_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](ui|records)/")
  if(layer STREQUAL "game")
    set(upper_pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](ui|records|data)/")
  endif()
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "${widget_pattern}" OR line MATCHES "${upper_pattern}")
        file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
        string(STRIP "${line}" line)
        string(APPEND failures "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "A lower layer includes a header of a higher one:\n${failures}")
endif()
message(STATUS "game/ and data/ include no widget, GUI, ui/ or records/ header")
