# The hero's sections of damaged and hand-made character images, without the save manager.
korvanth_fuzz_target(hero_sections
    ${PROJECT_SOURCE_DIR}/fuzz/hero_sections_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/common/ByteBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Random.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/AtomicFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/HostPath.cpp
    ${KORVANTH_HERO_SECTION_SOURCES}
    ${KORVANTH_ITEM_RECORD_SOURCES})
target_link_libraries(hero_sections PRIVATE ZLIB::ZLIB)
