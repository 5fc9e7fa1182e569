// The program's windows (the popup a save shows, the splash, the notice, the main frame) are
// released before the QApplication goes, as the program's own main does: a test that leaves
// one behind would otherwise have it destroyed after the application, at process exit.
#include "CSketchloomApp.h"

#include <gtest/gtest.h>

namespace {

class ProgramWindowsReleased : public ::testing::Environment
{
public:
    void TearDown() override { theApp.ReleaseResources(); }
};

[[maybe_unused]] const ::testing::Environment *const programWindowsReleased =
    ::testing::AddGlobalTestEnvironment(new ProgramWindowsReleased);

} // namespace
