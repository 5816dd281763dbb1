korvanth_fuzz_target(wav_header_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/wav_header_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/WavHeader.cpp)
