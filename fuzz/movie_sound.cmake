# Smacker movies past the decoder: the clip and its sound stream on the OpenAL stand-in.
file(GLOB SMACKER_SOURCES ${PROJECT_SOURCE_DIR}/src/formats/smacker/*.cpp)
korvanth_fuzz_target(movie_sound_fuzz ${PROJECT_SOURCE_DIR}/fuzz/movie_sound_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/MovieClip.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/MovieSoundStream.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/AlErrors.cpp
    ${PROJECT_SOURCE_DIR}/src/audio/AlStreamSource.cpp
    ${SMACKER_SOURCES}
    ${PROJECT_SOURCE_DIR}/tests/support/FakeOpenAl.cpp)
target_include_directories(movie_sound_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(movie_sound_fuzz PRIVATE OpenAL::OpenAL)
file(COPY ${PROJECT_SOURCE_DIR}/fuzz/smacker_seeds/ DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/movie_sound_fuzz_corpus)
