# Cross-compiles for Windows with Debian's MinGW-w64 compilers (packages
# g++-mingw-w64-i686 and g++-mingw-w64-x86-64), win32 thread model, so that nothing
# needs a pthread DLL. Included by the toolchain file of each architecture, which
# sets QM_MINGW_PROCESSOR first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${QM_MINGW_PROCESSOR})
set(QM_MINGW_TRIPLET ${QM_MINGW_PROCESSOR}-w64-mingw32)

find_program(CMAKE_CXX_COMPILER NAMES ${QM_MINGW_TRIPLET}-g++-win32 ${QM_MINGW_TRIPLET}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${QM_MINGW_TRIPLET}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${QM_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
