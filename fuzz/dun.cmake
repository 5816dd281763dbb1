# The DUN reader and every stamp, protection and floor pass of the level-building kit.
korvanth_fuzz_target(dun_fuzz ${PROJECT_SOURCE_DIR}/fuzz/dun_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/world/DunBlock.cpp ${PROJECT_SOURCE_DIR}/src/world/LevelMap.cpp
    ${PROJECT_SOURCE_DIR}/src/world/MapPiece.cpp ${PROJECT_SOURCE_DIR}/src/world/RandomBag.cpp
    ${PROJECT_SOURCE_DIR}/src/world/LevelTileTables.cpp
    ${PROJECT_SOURCE_DIR}/src/world/LevelTransitionTable.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/Random.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/ArchiveSet.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/DataBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/LoaderError.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/ResourceLoaders.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/Palette.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/Hsl.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/ColourMix.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqCrypt.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqGuard.cpp)
target_link_libraries(dun_fuzz PRIVATE StormLib::StormLib BZip2::BZip2)
