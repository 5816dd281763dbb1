korvanth_fuzz_target(cel_fuzz ${PROJECT_SOURCE_DIR}/fuzz/cel_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/ImageData.cpp ${PROJECT_SOURCE_DIR}/src/gfx/GroupedImageData.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/AcelData.cpp ${PROJECT_SOURCE_DIR}/src/gfx/IcelData.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/FrameRuns.cpp ${PROJECT_SOURCE_DIR}/src/gfx/DecodeBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/IndexedImage.cpp ${PROJECT_SOURCE_DIR}/tools/encoders/FrameFile.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/FrameRunsEncoder.cpp ${PROJECT_SOURCE_DIR}/tools/encoders/CelEncoder.cpp)
