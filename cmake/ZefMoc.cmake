# moc follows a header's includes only to learn the macros and Qt's own moc hints there; through
# the compiler's standard library that costs two thirds of its time and changes nothing in what it
# writes. Every target that runs moc runs it through cmake/moc-skipping-system-headers.sh, which
# leaves the compiler's own include directories off moc's path; Qt's and the project's stay.
get_target_property(zef_moc Qt6::moc IMPORTED_LOCATION)
set(zef_moc_wrapper "${PROJECT_BINARY_DIR}/moc-skipping-system-headers.sh")
list(JOIN CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES ";" zef_system_include_dirs)
configure_file("${CMAKE_CURRENT_LIST_DIR}/moc-skipping-system-headers.sh.in" "${zef_moc_wrapper}" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(zef_moc_skips_system_headers directory)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${zef_moc_wrapper}")
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    zef_moc_skips_system_headers("${subdirectory}")
  endforeach()
endfunction()
