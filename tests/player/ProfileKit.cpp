/*
 * Builds the signed-in world on top of the login flow's and gives the cases their ways to read the
 * screen. SetUp installs the recording windows, fills the row members, serves them as encoded
 * tables and only then puts a player record in the store. A case that changes a row member must
 * call LoadTables again, since the managers hold what they last read. The screen helpers return
 * null or an empty string for what is not there, so a case can check for absence.
 */
#include "player/ProfileKit.h"

#include "tables/TableParser.h"
#include "tables/ZR_StringCfg.h"
#include "popups/RoleInfoTipsWnd.h"
#include "popups/SystemTipsWnd.h"
#include "popups/WaitingWndController.h"
#include "engine/PlayerPrefs.h"
#include "player/RoleInfoWnd.h"

namespace profile {

namespace {

// Each of these ids gets the text "T" plus the id, so a case can tell from a label or tip which
// table row was used.
const int kTextIds[] = {66,   1702, 1703, 1705, 1706, 1712, 1713, 1716, 1802, 1902,
                        1903, 1904, 1905, 1906, 1907, 1908, 2500, 2501, 9301};

}  // namespace

void ProfileTest::SetUp() {
  LoginFlowTest::SetUp();
  // A fatal assertion in the base SetUp only returns from that function, so the failure has to be
  // checked here before going on.
  if (HasFatalFailure()) return;
  MainWndController::Install<RecMain>();
  mVIP = &VIPWndController::Install<RecVIP>();
  mMonthCard = &MonthCardWndController::Install<RecMonthCard>();
  ShopWndNewController::Install<RecShop>();
  LevelPresentationWndController::Install<RecLevel>();
  mPhoneBlind = &PhoneBlindWndController::Install<RecPhoneBlind>();
  mCheck = &PhoneCheckWndController::Install<RecPhoneCheck2>();
  mPhoneCheck = mCheck;

  // Level 2 needs 200 and the record below holds 50, so the bar starts at a quarter. Level 3 needs
  // 0, which gives no usable divisor.
  mLevels = {{.PlayerLv = 1, .OpenNeedExp = 100},
             {.PlayerLv = 2, .OpenNeedExp = 200},
             {.PlayerLv = 3, .OpenNeedExp = 0}};
  mConst.ID = 1;
  mConst.NickNameChangeFreeCount = 1;
  mConst.NickNameChangeConsumeItemNum = 50;
  mShareRows = {
      {.Count = 1, .CoolingTime = 30}, {.Count = 2, .CoolingTime = 60}, {.Count = 3, .CoolingTime = 90}};
  LoadTables();

  mMain->SetServerTimeStamp(kNow);
  auto record = std::make_shared<PlayerData>();
  record->mUserID = kUserID;
  // The record's last reset equals the server clock, so no day change clears its counters unless a
  // case moves this time back.
  record->mFreshDayTime = kNow;
  record->mRoleBaseData.iGameID = 802233;
  record->mRoleBaseData.iFaceID = 10;  // icon 2
  record->mRoleBaseData.szNickName = "Ko|0";
  record->mRoleLevel.iLevel = 2;
  record->mRoleLevel.lLevelExp = 50;
  record->mRoleVIPData.iLevel = 3;
  PlayerDataGLOBAL::mPlayerData = record;
  // Item counts are written through the store, so the record has to be in place first.
  PlayerDataGLOBAL::SetItemNum(2, 12345);
  PlayerDataGLOBAL::SetItemNum(1, 9876543);
  engine::PlayerPrefs::SetInt(GLOBAL::SAVEKEY_LANGUAGE, 0);
  Calls().clear();
}

void ProfileTest::LoadTables() {
  std::vector<ZR_StringCfg> texts;
  for (int id : kTextIds) texts.push_back({id, "文本", "T" + std::to_string(id)});
  const std::string textTable = ZR_StringCfg::Schema().EncodeTable(texts);
  const std::string levelTable = ZR_PlayerLevelConfig::Schema().EncodeTable(mLevels);
  const std::string constTable = ZR_ConstantConfig::Schema().EncodeTable({mConst});
  const std::string shareTable = ZR_FacebookShareRewardConfig::Schema().EncodeTable(mShareRows);
  // The encoded tables are captured by value because the source is kept after this function
  // returns. It must be set before the managers load, as they read through it.
  TableParser::SetSource([=](const std::string& name) -> std::optional<std::string> {
    if (name == ZR_StringCfgManager::TABLE_NAME) return textTable;
    if (name == ZR_PlayerLevelConfigManager::TABLE_NAME) return levelTable;
    if (name == ZR_ConstantConfigManager::TABLE_NAME) return constTable;
    if (name == ZR_FacebookShareRewardConfigManager::TABLE_NAME) return shareTable;
    return std::nullopt;
  });
  ZR_StringCfgManager::Instance().LoadTable();
  ZR_PlayerLevelConfigManager::Instance().LoadTable();
  ZR_ConstantConfigManager::Instance().LoadTable();
  ZR_FacebookShareRewardConfigManager::Instance().LoadTable();
}

widgets::UILabel* ProfileTest::Label(const std::string& path) {
  engine::GameObject* go = Find(path);
  return go ? go->GetComponent<widgets::UILabel>() : nullptr;
}

void ProfileTest::SetInput(const std::string& path, const std::string& text) {
  engine::GameObject* go = Find(path);
  widgets::UIInput* input = go ? go->GetComponent<widgets::UIInput>() : nullptr;
  // A failed assertion leaves only this helper; the case itself goes on.
  ASSERT_NE(input, nullptr) << path;
  input->SetValue(text);
}

std::string ProfileTest::TipOf(int type) {
  if (!RoleInfoTipsWnd::HasInstance()) return {};
  RoleInfoTipsWnd& tips = RoleInfoTipsWnd::Instance();
  if (!tips.isShow()) return {};
  // Any type other than 1 reads the second look.
  widgets::UILabel* label = type == 1 ? tips.mType1Content.Get() : tips.mType2Content.Get();
  return label ? label->GetText() : std::string();
}

std::string ProfileTest::CenterTip() {
  if (!SystemTipsWnd::HasInstance()) return {};
  CenterWordPanel& panel = SystemTipsWnd::Instance().mCenterWordPanel;
  if (!panel.mShowState) return {};
  widgets::UILabel* label = panel.mContent.Get();
  return label ? label->GetText() : std::string();
}

bool ProfileTest::Waiting() { return WaitingWndController::Instance().IsShow(); }

void ProfileTest::OpenInfo() {
  RoleInfoWndController::Instance().ShowWnd(true);
  // Buttons do nothing while the window is still opening, so a case has to let these frames pass
  // before it presses one.
  RunFrames(25);
}

void ProfileTest::Settle() {
  ASSERT_TRUE(RunUntil([&] { return Tip().empty() && !Waiting(); }));
  RunFrames(25);
}

}  // namespace profile
