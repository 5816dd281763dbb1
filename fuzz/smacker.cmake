# The Smacker layer, fed arbitrary bytes; seeded with small movies of every kind.
file(GLOB SMACKER_SOURCES ${PROJECT_SOURCE_DIR}/src/formats/smacker/*.cpp)
korvanth_fuzz_target(smacker_fuzz ${PROJECT_SOURCE_DIR}/fuzz/smacker_fuzz.cpp ${SMACKER_SOURCES})
file(COPY ${PROJECT_SOURCE_DIR}/fuzz/smacker_seeds/ DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/smacker_fuzz_corpus)
