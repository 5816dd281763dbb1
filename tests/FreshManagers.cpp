// The tests of a suite share one process: after each test the process-wide managers it made
// are deleted and the game's random generator goes back to the state a process starts with, so
// the next one starts as in a process of its own.
#include <gtest/gtest.h>

#include "common/Random.h"
#include "common/Singletons.h"

namespace {

class FreshManagers : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        singletons::destroyAll();
        crt::srand(1);
    }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshManagers);
    return true;
}();

}  // namespace
