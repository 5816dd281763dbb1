# The DUN reader and every stamp, protection and floor pass of the level-building kit.
korvanth_fuzz_target(dun_fuzz ${PROJECT_SOURCE_DIR}/fuzz/dun_fuzz.cpp ${KORVANTH_LEVEL_KIT_SOURCES})
target_link_libraries(dun_fuzz PRIVATE StormLib::StormLib BZip2::BZip2)
