korvanth_fuzz_target(sound_files_fuzz
    ${PROJECT_SOURCE_DIR}/fuzz/sound_files_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/Mixer.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/Sound.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/AudioStream.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/AlErrors.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/AlStreamSource.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/SoundTables.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/OpenAlApi.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/ArchiveAudioFiles.cpp
    ${PROJECT_SOURCE_DIR}/src/common/ArchiveSet.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqCrypt.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/MpqGuard.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/IsolatedDecode.cpp
    ${PROJECT_SOURCE_DIR}/src/common/Log.cpp
    ${PROJECT_SOURCE_DIR}/src/formats/WavHeader.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeOpenAl.cpp)
target_include_directories(sound_files_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(sound_files_fuzz PRIVATE OpenAL::OpenAL StormLib::StormLib BZip2::BZip2)
