korvanth_fuzz_target(sheet_pages_fuzz ${PROJECT_SOURCE_DIR}/fuzz/sheet_pages_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/SheetPlan.cpp ${PROJECT_SOURCE_DIR}/src/gfx/RgbaCellWriter.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/PointBatch.cpp ${PROJECT_SOURCE_DIR}/src/gfx/FrameRuns.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/OpaqueBounds.cpp)
