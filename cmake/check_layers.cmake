# Fails when a source file of one subsystem includes a header of a subsystem that it
# may not use. Run as a script:
#   cmake -DSUBSYSTEM=morph -DALLOWED="morph;shell;widgets;platform" -DFILES="a.cpp;b.h"
#         [-DSTAMP=path] -P check_layers.cmake
# Only quoted includes of the form "folder/file.h" are checked; system headers (<...>)
# and headers without a folder are the subsystem's own business.
cmake_policy(SET CMP0057 NEW) # IN_LIST
if(NOT DEFINED SUBSYSTEM OR NOT DEFINED ALLOWED OR NOT DEFINED FILES)
  message(FATAL_ERROR "check_layers.cmake needs SUBSYSTEM, ALLOWED and FILES")
endif()

set(violations "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" folder "${line}")
    if(NOT folder IN_LIST ALLOWED)
      string(APPEND violations "\n  ${file}: ${line}")
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "${SUBSYSTEM}/ may include only ${ALLOWED}; these includes go against "
                      "the layers:${violations}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
