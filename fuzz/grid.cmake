# The tile grid built from damaged level tables and map blocks, with every query over it.
korvanth_fuzz_target(grid_fuzz ${PROJECT_SOURCE_DIR}/fuzz/grid_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/world/TileGrid.cpp ${PROJECT_SOURCE_DIR}/src/world/LightMap.cpp
    ${PROJECT_SOURCE_DIR}/src/world/VisionMap.cpp ${PROJECT_SOURCE_DIR}/src/world/Level.cpp
    ${PROJECT_SOURCE_DIR}/src/render/base/ScreenOffsets.cpp ${PROJECT_SOURCE_DIR}/src/render/base/Camera.cpp
    ${PROJECT_SOURCE_DIR}/src/common/ViewTables.cpp
    ${PROJECT_SOURCE_DIR}/src/common/CalculationModule.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Random.cpp ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/common/DataBuffer.cpp)
