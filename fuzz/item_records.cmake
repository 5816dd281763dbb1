# Item records of every class code, damaged and hand-made, through the item loader.
korvanth_fuzz_target(item_records
    ${PROJECT_SOURCE_DIR}/fuzz/item_records_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/common/ByteBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Random.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/AtomicFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/RegularFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/HostPath.cpp
    ${KORVANTH_ITEM_RECORD_SOURCES})
target_link_libraries(item_records PRIVATE ZLIB::ZLIB)
# Seeded with hand-made records of the crafting classes: a crafted item, a recipe sheet, a gem
# stack.
file(COPY ${PROJECT_SOURCE_DIR}/fuzz/item_records_seeds/
     DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/item_records_corpus)
