korvanth_fuzz_target(tilecel_fuzz ${PROJECT_SOURCE_DIR}/fuzz/tilecel_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/ImageData.cpp ${PROJECT_SOURCE_DIR}/src/gfx/TileCelData.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/TileBlocks.cpp ${PROJECT_SOURCE_DIR}/src/gfx/FrameRuns.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/DecodeBuffer.cpp ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/IndexedImage.cpp ${PROJECT_SOURCE_DIR}/tools/encoders/FrameFile.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/TileCelEncoder.cpp)
