# Third-party libraries, all from Debian's packages (see scripts/install-deps.sh).
set(OpenGL_GL_PREFERENCE GLVND)
find_package(SDL REQUIRED)
find_package(SDL_image REQUIRED)
find_package(OpenGL REQUIRED)
find_package(GLEW REQUIRED)
find_package(OpenAL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
# The data kit's letter shapes.
find_package(Freetype REQUIRED)

find_path(STORMLIB_INCLUDE_DIR StormLib.h REQUIRED)
find_library(STORMLIB_LIBRARY storm REQUIRED)
add_library(StormLib::StormLib UNKNOWN IMPORTED)
set_target_properties(StormLib::StormLib PROPERTIES
    IMPORTED_LOCATION "${STORMLIB_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${STORMLIB_INCLUDE_DIR}")

add_library(SDL_image::SDL_image INTERFACE IMPORTED)
set_target_properties(SDL_image::SDL_image PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${SDL_IMAGE_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES "${SDL_IMAGE_LIBRARIES}")
