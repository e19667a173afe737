# The stand-in host's third-party libraries in a cross build. nlohmann-json,
# tinygltf, tinyobjloader and stb are single-header libraries; Debian's packages hold
# the headers (and, for Linux, prebuilt copies that a Windows build cannot link). A
# cross build therefore compiles them itself: each header is reached through a
# folder of links of its own, so that no other header of the build machine's
# /usr/include mixes into the Windows build, and one source file holds their
# implementations.
set(qm_cross_include ${CMAKE_BINARY_DIR}/cross-include)
file(MAKE_DIRECTORY ${qm_cross_include})
foreach(header nlohmann tiny_gltf.h tiny_obj_loader.h stb)
  find_path(qm_found_${header} ${header} PATHS /usr/include NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(CREATE_LINK ${qm_found_${header}}/${header} ${qm_cross_include}/${header} SYMBOLIC)
endforeach()

set(qm_cross_implementations ${CMAKE_BINARY_DIR}/cross-include-implementations.cpp)
file(WRITE ${qm_cross_implementations}.in [=[
// Generated: the implementations of the single-header libraries for a cross build.
#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_INCLUDE_STB_IMAGE
#define TINYGLTF_NO_INCLUDE_STB_IMAGE_WRITE
#include <tiny_gltf.h>
]=])
configure_file(${qm_cross_implementations}.in ${qm_cross_implementations} COPYONLY)
add_library(qm_cross_header_libraries STATIC ${qm_cross_implementations})
target_include_directories(qm_cross_header_libraries SYSTEM PUBLIC ${qm_cross_include}
                                                                  ${qm_cross_include}/stb)
# Third-party code: its warnings are not ours to mend.
target_compile_options(qm_cross_header_libraries PRIVATE -w)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${qm_cross_include})
foreach(target tinyobjloader::tinyobjloader TinyGLTF::TinyGLTF)
  add_library(${target} INTERFACE IMPORTED)
  target_link_libraries(${target} INTERFACE qm_cross_header_libraries)
endforeach()
# What host/render looks for.
set(QM_STB_INCLUDE_DIR ${qm_cross_include} CACHE PATH "stb headers" FORCE)
set(QM_STB_LIBRARY qm_cross_header_libraries CACHE STRING "stb implementation" FORCE)
