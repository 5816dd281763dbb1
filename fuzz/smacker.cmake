# The Smacker layer over libav, fed arbitrary bytes; seeded with small movies of every kind.
korvanth_fuzz_target(smacker_fuzz ${PROJECT_SOURCE_DIR}/fuzz/smacker_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/smacker/Smacker.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/smacker/SmackerHeader.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/smacker/SmackerStream.cpp)
target_link_libraries(smacker_fuzz PRIVATE PkgConfig::LIBAV)
file(COPY ${PROJECT_SOURCE_DIR}/fuzz/smacker_seeds/ DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/smacker_fuzz_corpus)
