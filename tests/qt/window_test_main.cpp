/*
 * Starts GoogleTest, creates the shared application and returns the tests' result.
 */
#include <gtest/gtest.h>

#include "tests/qt/window_test_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  stelvaro::testing::Application();  // before any widget exists
  return RUN_ALL_TESTS();
}
