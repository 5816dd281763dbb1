# Not a fuzz target: the golden fixed levels, built from the data kit's layouts, checked in
# this clang build as well, so one seed is shown to build the same level whatever the compiler.
add_executable(golden_fixed_levels_check
    ${PROJECT_SOURCE_DIR}/tests/dungeon/golden_fixed_levels_check.cpp
    ${PROJECT_SOURCE_DIR}/tools/leveldump/FixedLevelDump.cpp
    ${PROJECT_SOURCE_DIR}/tools/leveldump/LevelDump.cpp
    ${PROJECT_SOURCE_DIR}/tools/leveldump/Sha256.cpp
    ${PROJECT_SOURCE_DIR}/tools/mkdata/KitLayouts.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/LevelFiles.cpp
    ${PROJECT_SOURCE_DIR}/src/dungeon/CellarLevels.cpp
    ${PROJECT_SOURCE_DIR}/src/dungeon/FixedLevels.cpp
    ${PROJECT_SOURCE_DIR}/src/dungeon/SkeletonKingLair.cpp
    ${PROJECT_SOURCE_DIR}/src/dungeon/Town.cpp
    ${KORVANTH_RANDOM_LEVEL_SOURCES}
    ${KORVANTH_LEVEL_KIT_SOURCES})
target_include_directories(golden_fixed_levels_check PRIVATE ${PROJECT_SOURCE_DIR}/src
    ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tests/dungeon)
target_compile_options(golden_fixed_levels_check PRIVATE -O2 -fsanitize=address,undefined)
target_link_options(golden_fixed_levels_check PRIVATE -fsanitize=address,undefined)
target_link_libraries(golden_fixed_levels_check PRIVATE StormLib::StormLib BZip2::BZip2)
add_test(NAME golden.fixed_levels COMMAND golden_fixed_levels_check)
set_tests_properties(golden.fixed_levels PROPERTIES LABELS golden TIMEOUT 600)
