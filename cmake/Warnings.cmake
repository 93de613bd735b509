# Warnings are errors in every build of our own code.
add_library(ambergrove_warnings INTERFACE)
target_compile_options(ambergrove_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
