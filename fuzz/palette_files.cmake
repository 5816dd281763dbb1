# PAL palettes and TRN colour-mix tables read from arbitrary bytes.
korvanth_fuzz_target(palette_files_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/palette_files_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/ColourMix.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/Hsl.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/Palette.cpp)
