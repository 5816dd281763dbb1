# PNG pictures through SDL_image and the page layout of the picture textures.
korvanth_fuzz_target(png_fuzz ${PROJECT_SOURCE_DIR}/fuzz/png_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/PngPicture.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/PngEncoder.cpp)
target_link_libraries(png_fuzz PRIVATE SDL::SDL SDL_image::SDL_image ZLIB::ZLIB)
