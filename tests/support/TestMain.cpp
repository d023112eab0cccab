// The main of every test program: GoogleTest and GoogleMock, run inside the program's
// sandbox (TestSandbox.h), which is removed again when the cases are done.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestSandbox.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  engine::testing::InstallTestSandbox();
  const int result = RUN_ALL_TESTS();
  engine::testing::RemoveTestSandbox();
  return result;
}
