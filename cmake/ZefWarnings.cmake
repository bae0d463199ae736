# Warnings shared by every target of the project.
add_library(zef_warnings INTERFACE)
target_compile_options(zef_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
