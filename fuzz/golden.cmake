# Not fuzz targets: the golden random levels and the golden fixed levels (built from the data
# kit's layouts), checked in this clang build as well, so one seed is shown to build the same
# level whatever the compiler. The two checks share one compilation of the level generator.
add_library(golden_level_generator OBJECT
    ${PROJECT_SOURCE_DIR}/tools/leveldump/LevelDump.cpp
    ${PROJECT_SOURCE_DIR}/tools/leveldump/Sha256.cpp
    ${KORVANTH_RANDOM_LEVEL_SOURCES}
    ${KORVANTH_LEVEL_KIT_SOURCES})

add_executable(golden_levels_check ${PROJECT_SOURCE_DIR}/tests/dungeon/golden_levels_check.cpp)
add_executable(golden_fixed_levels_check
    ${PROJECT_SOURCE_DIR}/tests/dungeon/golden_fixed_levels_check.cpp
    ${PROJECT_SOURCE_DIR}/tools/leveldump/FixedLevelDump.cpp
    ${PROJECT_SOURCE_DIR}/tools/mkdata/KitLayouts.cpp
    ${PROJECT_SOURCE_DIR}/tools/encoders/LevelFiles.cpp
    ${PROJECT_SOURCE_DIR}/src/dungeon/CellarLevels.cpp
    ${PROJECT_SOURCE_DIR}/src/dungeon/FixedLevels.cpp
    ${PROJECT_SOURCE_DIR}/src/dungeon/SkeletonKingLair.cpp
    ${PROJECT_SOURCE_DIR}/src/dungeon/Town.cpp)
foreach(target golden_level_generator golden_levels_check golden_fixed_levels_check)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src
        ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tests/dungeon)
    target_compile_options(${target} PRIVATE -O2 -fsanitize=address,undefined)
endforeach()
foreach(check golden_levels_check golden_fixed_levels_check)
    target_link_libraries(${check} PRIVATE golden_level_generator StormLib::StormLib
        BZip2::BZip2)
    target_link_options(${check} PRIVATE -fsanitize=address,undefined)
endforeach()
add_test(NAME golden.levels COMMAND golden_levels_check)
add_test(NAME golden.fixed_levels COMMAND golden_fixed_levels_check)
set_tests_properties(golden.levels golden.fixed_levels PROPERTIES LABELS golden TIMEOUT 600)
