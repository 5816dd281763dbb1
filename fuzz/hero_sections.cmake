# The hero's sections of damaged and hand-made character images, without the save manager.
korvanth_fuzz_target(hero_sections
    ${PROJECT_SOURCE_DIR}/fuzz/hero_sections_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/common/ByteBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Random.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/AtomicFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/RegularFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/HostPath.cpp
    ${KORVANTH_HERO_SECTION_SOURCES}
    ${KORVANTH_ITEM_RECORD_SOURCES})
target_link_libraries(hero_sections PRIVATE ZLIB::ZLIB)
# Seeded with the hero sections of heroes of every class saved by the game's save manager, so
# that the inputs are as long as the sections and reach the waypoints and quick slots.
korvanth_fuzz_seeds(hero_sections ${PROJECT_SOURCE_DIR}/fuzz/NoHeroGraphics.cpp)
target_link_libraries(hero_sections_seeds PRIVATE ZLIB::ZLIB)
