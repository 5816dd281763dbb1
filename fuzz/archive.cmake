# Damaged archives through the archive set and every typed loader of the application core.
korvanth_fuzz_target(archive_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/archive_fuzz.cpp
    ${KORVANTH_ARCHIVE_LOADER_SOURCES}
    ${PROJECT_SOURCE_DIR}/tools/encoders/ArchiveWriter.cpp)
target_link_libraries(archive_fuzz PRIVATE StormLib::StormLib BZip2::BZip2)
