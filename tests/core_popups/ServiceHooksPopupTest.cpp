// The start-up update's questions and the HTTP sender's notices reach the real popups.

#include <gtest/gtest.h>

#include "game/ServiceHooks.h"
#include "update/ZR_VersionManager.h"
#include "popups/SysMessageWnd.h"
#include "core_popups/PopupTest.h"
#include "net/web/WebGLOBAL.h"
#include "widgets/DumpTree.h"
#include "widgets/UIPointer.h"

namespace popuptest {
namespace {

class ServiceHooksPopupTest : public PopupTest {};

// The hook is called directly, so no update has to run: what is checked is the wiring from the
// hook to the box and from the OK button back to the callback.
TEST_F(ServiceHooksPopupTest, TheUpdatesQuestionOpensTheMessageBoxAndOkAnswersIt) {
  InstallServiceHooks();
  // A list rather than a flag, so a callback run twice would fail the comparison with a single
  // true.
  std::vector<bool> answers;
  ZR_VersionManager::GetHooks().ShowNormalMsg1("Retry the download?", true,
                                               [&](bool ok) { answers.push_back(ok); });
  Run(0.5);
  EXPECT_NE(widgets::DumpTree().find("Retry the download?"), std::string::npos) << widgets::DumpTree();
  ASSERT_TRUE(widgets::Click("SysMessageWnd/MessageBox/NormalMsg1/BtnOk"));
  Run(0.5);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  // An empty dump shows that the answer also closed the box.
  EXPECT_EQ(widgets::DumpTree(), "");
}

TEST_F(ServiceHooksPopupTest, TheSendersMessageBoxShowsItsText) {
  InstallServiceHooks();
  WebGLOBAL::GetHooks().ShowMessageBox("Net Error!");
  Run(0.5);
  EXPECT_NE(widgets::DumpTree().find("Net Error!"), std::string::npos) << widgets::DumpTree();
}

}  // namespace
}  // namespace popuptest
