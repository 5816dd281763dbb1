# Speech text files split into lines and looked up by the text tables.
korvanth_fuzz_target(speech_texts_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/speech_texts_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/TextManager.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/SpeechTables.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/ArchiveSet.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/DataBuffer.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/LoaderError.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/ResourceLoaders.cpp
    ${PROJECT_SOURCE_DIR}/src/app/base/Singletons.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/Palette.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/Hsl.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/ColourMix.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqCrypt.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqGuard.cpp)
target_link_libraries(speech_texts_fuzz PRIVATE StormLib::StormLib BZip2::BZip2)
