# Damaged archives through the archive set and every typed loader of the application core.
korvanth_fuzz_target(archive_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/archive_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/ArchiveSet.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/DataBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/LoaderError.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/ResourceLoaders.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/Palette.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/Hsl.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/ColourMix.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqCrypt.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqGuard.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/ArchiveWriter.cpp)
target_link_libraries(archive_fuzz PRIVATE StormLib::StormLib BZip2::BZip2)
