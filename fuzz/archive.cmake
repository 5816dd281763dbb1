# Damaged archives through the archive set and every typed loader of the application core.
korvanth_fuzz_target(archive_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/archive_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/app/ArchiveSet.cpp
    ${PROJECT_SOURCE_DIR}/src/app/DataBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/app/LoaderError.cpp
    ${PROJECT_SOURCE_DIR}/src/app/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/app/ResourceLoaders.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/Palette.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/Hsl.cpp
    ${PROJECT_SOURCE_DIR}/src/gfx/ColourMix.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqCrypt.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqGuard.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/ArchiveWriter.cpp)
target_link_libraries(archive_fuzz PRIVATE StormLib::StormLib BZip2::BZip2)
