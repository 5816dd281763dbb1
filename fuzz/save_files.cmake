# Damaged and hand-made character, stash and settings files through the save manager.
korvanth_fuzz_target(save_files
    ${PROJECT_SOURCE_DIR}/fuzz/save_files_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/fuzz/NoHeroGraphics.cpp
    ${PROJECT_SOURCE_DIR}/src/common/ByteBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/ports/GameHost.cpp
    ${PROJECT_SOURCE_DIR}/src/ports/GameInPlay.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Geometry.cpp
    ${PROJECT_SOURCE_DIR}/src/common/LogicTime.cpp
    ${PROJECT_SOURCE_DIR}/src/ports/GameOptions.cpp
    ${PROJECT_SOURCE_DIR}/src/saves/ItemRegistry.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/common/SaveChecksums.cpp
    ${PROJECT_SOURCE_DIR}/src/saves/OptionRanges.cpp
    ${PROJECT_SOURCE_DIR}/src/saves/SaveManager.cpp
    ${PROJECT_SOURCE_DIR}/src/saves/SaveProblem.cpp
    ${PROJECT_SOURCE_DIR}/src/saves/Settings.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/CraftingStorage.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/InventoryBelt.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/InventoryWear.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/ItemGrid.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/HeroAnimation.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/HeroCommands.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/Player.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerAnimation.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerAttack.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerCharge.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerDeath.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerEffects.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerForms.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerHits.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerSteps.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerController.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerControllerAbilities.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerInventory.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/PlayerPresence.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/StartingKit.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/TimedEffects.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/TimedEffectsTable.cpp
    ${PROJECT_SOURCE_DIR}/src/hero/WalkStep.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/AtomicFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/RegularFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/AtomicFileSet.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/HostPath.cpp
    ${PROJECT_SOURCE_DIR}/src/world/LightMap.cpp
    ${PROJECT_SOURCE_DIR}/src/world/TileGrid.cpp
    ${PROJECT_SOURCE_DIR}/src/render/base/Camera.cpp
    ${PROJECT_SOURCE_DIR}/src/render/base/ScreenOffsets.cpp
    ${PROJECT_SOURCE_DIR}/src/common/ViewTables.cpp
    ${PROJECT_SOURCE_DIR}/src/common/CalculationModule.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Random.cpp
    ${PROJECT_SOURCE_DIR}/src/common/DataBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/common/HeldModifiers.cpp
    ${KORVANTH_HERO_SECTION_SOURCES}
    ${KORVANTH_ITEM_RECORD_SOURCES}
    # A played hero's two files whole are over 5 KB, the longest seeds 6 KB: inputs may grow
    # from the first run on to well past a whole hero file and a whole stash.
    OPTIONS -max_len=16384 -len_control=0)
target_link_libraries(save_files PRIVATE ZLIB::ZLIB)
# The checksums are plain sums over half a megabyte: comparison tracing there costs a fifth
# of every run and guides nothing.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/common/SaveChecksums.cpp
    PROPERTIES COMPILE_OPTIONS "-fno-sanitize-coverage=trace-cmp")
# Seeded with heroes of every class and settings files, written by the game's save manager and
# settings writer, so that the fuzzer starts inside every section of a real save; and with the
# files the game saved of heroes after play (fuzz/save_files_played), whole and as patches.
file(GLOB played_heroes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/save_files_played/*.chr
     ${PROJECT_SOURCE_DIR}/fuzz/save_files_played/*.box)
korvanth_fuzz_seeds(save_files ${PROJECT_SOURCE_DIR}/fuzz/NoHeroGraphics.cpp
    FILES ${played_heroes})
target_link_libraries(save_files_seeds PRIVATE ZLIB::ZLIB)
