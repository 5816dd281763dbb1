# Speech text files split into lines and looked up by the text tables.
korvanth_fuzz_target(speech_texts_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/speech_texts_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/TextManager.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/SpeechTables.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Singletons.cpp
    ${KORVANTH_ARCHIVE_LOADER_SOURCES})
target_link_libraries(speech_texts_fuzz PRIVATE StormLib::StormLib BZip2::BZip2)
