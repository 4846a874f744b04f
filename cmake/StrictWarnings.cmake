# Our own code builds with every common warning as an error; third-party
# headers (Qt, GoogleTest) come in as system includes and are not judged.
function(use_strict_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
