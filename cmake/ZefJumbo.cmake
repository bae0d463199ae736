# Jumbo builds: a target's sources compiled in batches of one folder, each batch one translation
# unit that includes its sources by their path in the checkout. Parsing the Qt and project
# headers once a batch instead of once a source cuts the build's processor time by more than
# half; the batch files hold no absolute path, so that the compiler cache can serve every clone.
# cmake/jumbo_batches.py keeps apart sources whose file-local names would clash. The batches
# are made when CMake runs: after an edit that makes two sources of one batch clash, run CMake
# again (`cmake --preset dev`).
set(ZEF_JUMBO_BATCH 16 CACHE STRING "Most sources of one folder compiled as one translation unit (below 2: each alone)")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(zef_jumbo target)
  if(ZEF_JUMBO_BATCH LESS 2)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(relative_sources)
  foreach(source ${sources})
    if(source MATCHES "\\.cpp$" AND source MATCHES "^${PROJECT_SOURCE_DIR}/"
       AND NOT source MATCHES "^${PROJECT_BINARY_DIR}/")
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
      list(APPEND relative_sources "${relative}")
    endif()
  endforeach()
  string(REPLACE ";" "\n" listed "${relative_sources}")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/jumbo/${target}.sources")
  file(CONFIGURE OUTPUT "${list_file}" CONTENT "${listed}\n")
  execute_process(
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/jumbo_batches.py" "${PROJECT_SOURCE_DIR}"
            "${CMAKE_CURRENT_BINARY_DIR}/jumbo/${target}" ${ZEF_JUMBO_BATCH} "${list_file}"
    OUTPUT_VARIABLE batching RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Cannot group the sources of ${target} into jumbo batches")
  endif()
  string(FIND "${batching}" "\n" line_end)
  string(SUBSTRING "${batching}" 0 ${line_end} batches)
  math(EXPR line_end "${line_end} + 1")
  string(SUBSTRING "${batching}" ${line_end} -1 included)
  string(STRIP "${included}" included)
  foreach(relative ${included})
    set_source_files_properties("${PROJECT_SOURCE_DIR}/${relative}" PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  target_sources(${target} PRIVATE ${batches})
  # a test fixture of an unnamed namespace is no fault when its file is part of a batch
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
endfunction()
