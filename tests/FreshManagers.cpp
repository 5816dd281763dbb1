// The tests of a suite share one process: after each test the process-wide managers it made
// are deleted, so the next one starts with none, as in a process of its own.
#include <gtest/gtest.h>

#include "common/Singletons.h"

namespace {

class FreshManagers : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { singletons::destroyAll(); }
};

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshManagers);
    return true;
}();

}  // namespace
