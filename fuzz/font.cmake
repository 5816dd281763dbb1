korvanth_fuzz_target(font_fuzz ${PROJECT_SOURCE_DIR}/fuzz/font_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/FontText.cpp ${PROJECT_SOURCE_DIR}/src/gfx/FontTables.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/FontLayout.cpp ${PROJECT_SOURCE_DIR}/src/gfx/FontPage.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/ImageData.cpp ${PROJECT_SOURCE_DIR}/src/gfx/IcelData.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/FrameRuns.cpp ${PROJECT_SOURCE_DIR}/src/gfx/DecodeBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/IndexedImage.cpp ${PROJECT_SOURCE_DIR}/tools/encoders/FrameFile.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/FrameRunsEncoder.cpp ${PROJECT_SOURCE_DIR}/tools/encoders/CelEncoder.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/FontFiles.cpp)
