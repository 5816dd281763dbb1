korvanth_fuzz_target(pcx_fuzz ${PROJECT_SOURCE_DIR}/fuzz/pcx_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/PcxImage.cpp ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/IndexedImage.cpp ${PROJECT_SOURCE_DIR}/tools/encoders/PcxEncoder.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/PaletteFiles.cpp)
