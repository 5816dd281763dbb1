# The save journal's reader: finishing or dropping an interrupted save, and the clean-up after.
korvanth_fuzz_target(save_journal
    ${PROJECT_SOURCE_DIR}/fuzz/save_journal_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/AtomicFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/RegularFile.cpp
    ${PROJECT_SOURCE_DIR}/src/platform/AtomicFileSet.cpp)
korvanth_fuzz_seeds(save_journal)
