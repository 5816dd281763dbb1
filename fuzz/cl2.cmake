korvanth_fuzz_target(cl2_fuzz ${PROJECT_SOURCE_DIR}/fuzz/cl2_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/ImageData.cpp ${PROJECT_SOURCE_DIR}/src/gfx/GroupedImageData.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/Cl2Data.cpp ${PROJECT_SOURCE_DIR}/src/gfx/FrameRuns.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/DecodeBuffer.cpp ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/IndexedImage.cpp ${PROJECT_SOURCE_DIR}/tools/encoders/FrameFile.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/FrameRunsEncoder.cpp ${PROJECT_SOURCE_DIR}/tools/encoders/Cl2Encoder.cpp)
