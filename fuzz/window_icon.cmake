# The window icon bitmap read from disk and set through SDL.
korvanth_fuzz_target(window_icon_fuzz ${PROJECT_SOURCE_DIR}/fuzz/window_icon_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/SdlVideo.cpp)
target_link_libraries(window_icon_fuzz PRIVATE SDL::SDL)
