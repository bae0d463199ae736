# AUTOMOC reruns only when a file it read, or a CMake list file, changes; a new Q_OBJECT header is
# neither, so the globbed sources are kept in a list file of their own. It is rewritten only when
# a glob finds another file, which sends moc over the new header in the same build.
function(zef_list_sources name)
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/sources/${name}.cmake" CONTENT "# ${ARGN}\n")
  include("${CMAKE_BINARY_DIR}/sources/${name}.cmake")
endfunction()
