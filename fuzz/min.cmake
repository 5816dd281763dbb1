# The MIN piece reader.
korvanth_fuzz_target(min_fuzz ${PROJECT_SOURCE_DIR}/fuzz/min_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MinPieces.cpp)
