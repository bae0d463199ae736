cmake_minimum_required(VERSION 3.20)
# Fails when a source of the core library includes a QtWidgets header: the core links Qt
# PrintSupport, which puts QtWidgets on its include path, so only this check keeps windows out.
# Run as a script: cmake -DWIDGETS_DIR=<QtWidgets include folder> -DSOURCES_FILE=<list>
#   -DSTAMP=<file> -P CheckCoreIncludes.cmake
file(GLOB widget_headers RELATIVE "${WIDGETS_DIR}" "${WIDGETS_DIR}/*")
# qaction.h only forwards to QtGui, where QAction lives
list(FILTER widget_headers EXCLUDE REGEX "^qtwidgets|^QtWidgets|config|version|exports|global|^qaction.h$")
file(STRINGS "${SOURCES_FILE}" sources)
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*" "\\1" header "${line}")
    string(REGEX REPLACE "^QtWidgets/" "" name "${header}")
    if(header MATCHES "^QtWidgets" OR name IN_LIST widget_headers)
      list(APPEND offenders "${source}: <${header}>")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "The core includes window headers (move the code to a widgets folder):\n  ${text}")
endif()
file(WRITE "${STAMP}" "")
