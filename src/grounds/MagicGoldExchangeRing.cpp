#include "grounds/MagicGoldExchangeRing.h"

#include <cmath>

#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "foundation/GLOBAL.h"
#include "tables/ZR_ItemTypeConfig.h"
#include "tables/ZR_MagicGoldExchangeConfig.h"
#include "widgets/UIPointer.h"
#include "windows/PanelPath.h"

namespace {

float Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

void SetIcon(const engine::Ref<widgets::UISprite>& icon, const std::string& name) {
  if (widgets::UISprite* s = icon.Get()) s->SetSpriteName(name);
}

std::string RewardText(std::int64_t num) {
  return engine::StringFormat::Format("[i]X{0}[/i]", {GLOBAL::NumToShowString(num)});
}

}  // namespace

void MagicGoldExchangeRing::ItemInfo::Init(engine::GameObject* go) {
  mGo.Reset(go);
  mExchangeBtn.Reset(panelpath::Obj(go, "ExchangeBtn"));
  mReward1Icon.Reset(panelpath::Comp<widgets::UISprite>(go, "Obj/Reward1/Icon"));
  mReward1Num.Reset(panelpath::Comp<widgets::UILabel>(go, "Obj/Reward1/Num"));
  mReward2Icon.Reset(panelpath::Comp<widgets::UISprite>(go, "Obj/Reward2/Icon"));
  mReward2Num.Reset(panelpath::Comp<widgets::UILabel>(go, "Obj/Reward2/Num"));
  mConsumeNum.Reset(panelpath::Comp<widgets::UILabel>(go, "Obj/Price/Num"));
}

void MagicGoldExchangeRing::ItemInfo::SetExchangeID(int id) {
  mExchangeID = id;
  const ZR_MagicGoldExchangeConfig* row = ZR_MagicGoldExchangeConfigManager::Instance().GetItem(id);
  if (!row) {
    // A table with gaps: the card stays empty rather than showing another row's contents.
    SetIcon(mReward1Icon, "");
    SetIcon(mReward2Icon, "");
    panelpath::SetText(mReward1Num, "");
    panelpath::SetText(mReward2Num, "");
    panelpath::SetText(mConsumeNum, "");
    return;
  }
  SetIcon(mReward1Icon, ZR_ItemTypeConfigManager::GetNormalIcon(row->Reward1ItemType));
  panelpath::SetText(mReward1Num, RewardText(row->Reward1ItemNum));
  SetIcon(mReward2Icon, ZR_ItemTypeConfigManager::GetNormalIcon(row->Reward2ItemType));
  panelpath::SetText(mReward2Num, RewardText(row->Reward2ItemNum));
  panelpath::SetText(mConsumeNum, GLOBAL::NumToShowString(row->ConsumeItemNum));
}

std::vector<MagicGoldExchangeRing::ItemInfo>& MagicGoldExchangeRing::Init(engine::GameObject* moveObj,
                                                                          engine::GameObject* fontBtn,
                                                                          engine::GameObject* fontDisable,
                                                                          engine::GameObject* nextBtn,
                                                                          engine::GameObject* nextDisable) {
  mItemInfoMoveObj.Reset(moveObj);
  mFontMoveBtn.Reset(fontBtn);
  mFontMoveDisable.Reset(fontDisable);
  mNextMoveBtn.Reset(nextBtn);
  mNextMoveDisable.Reset(nextDisable);
  mScrollItems.clear();
  engine::GameObject* item = panelpath::Obj(moveObj, "Item");
  if (item) {
    std::vector<engine::GameObject*> cards{item};
    for (int k = 1; k < CARD_COUNT; ++k) {
      engine::GameObject& copy = engine::Instantiate(*item, item->GetParent(), false);
      copy.SetLocalScale(item->GetLocalScale());
      copy.SetLocalPosition(item->GetLocalPosition());
      cards.push_back(&copy);
    }
    mScrollItems.resize(CARD_COUNT);
    for (int k = 0; k < CARD_COUNT; ++k) mScrollItems[static_cast<std::size_t>(k)].Init(cards[static_cast<std::size_t>(k)]);
  }
  ReadMaxExchangeID();
  return mScrollItems;
}

void MagicGoldExchangeRing::Destroy() {
  mScrollItems.clear();
  mItemInfoMoveObj.Reset();
  mFontMoveBtn.Reset();
  mFontMoveDisable.Reset();
  mNextMoveBtn.Reset();
  mNextMoveDisable.Reset();
  mMoveStatu = STATU_IDLE;
}

void MagicGoldExchangeRing::ReadMaxExchangeID() {
  const auto* rows = ZR_MagicGoldExchangeConfigManager::Instance().GetAllItem();
  mMaxExchangeID = rows && !rows->empty() ? rows->back().ID : 0;
}

int MagicGoldExchangeRing::WrapRow(int row) const {
  if (row > mMaxExchangeID) row -= mMaxExchangeID;
  if (row <= 0) row = mMaxExchangeID;
  return row;
}

void MagicGoldExchangeRing::Show() {
  ReadMaxExchangeID();
  mExchangeID = 1;
  mCenterIndex = 1;
  mMoveStatu = STATU_IDLE;
  if (engine::GameObject* move = mItemInfoMoveObj.Get()) move->SetLocalPosition({0, 0, 0});
  if (mScrollItems.size() == CARD_COUNT) {
    const int rows[CARD_COUNT] = {mMaxExchangeID, 1, mMaxExchangeID < 2 ? 1 : 2, mMaxExchangeID < 3 ? 1 : 3};
    engine::GameObject* first = mScrollItems[0].mGo.Get();
    const engine::Vector3 base = first ? first->GetLocalPosition() : engine::Vector3{};
    for (int k = 0; k < CARD_COUNT; ++k) {
      ItemInfo& card = mScrollItems[static_cast<std::size_t>(k)];
      card.SetExchangeID(rows[k]);
      if (engine::GameObject* go = card.mGo.Get())
        go->SetLocalPosition({(static_cast<float>(k) - 1.5f) * mSlotWidth, base.y, base.z});
    }
  }
  const bool movable = mMaxExchangeID >= 3;
  panelpath::SetActive(mFontMoveBtn, movable);
  panelpath::SetActive(mNextMoveBtn, movable);
  panelpath::SetActive(mFontMoveDisable, !movable);
  panelpath::SetActive(mNextMoveDisable, !movable);
}

void MagicGoldExchangeRing::OnDragStart() {
  if (mMoveStatu != STATU_IDLE || mMaxExchangeID < 3) return;
  if (engine::GameObject* move = mItemInfoMoveObj.Get()) mItemInfoMoveObjPos = move->GetLocalPosition();
  mZoneDragStartX = widgets::UIPointer::GetPosition().x;
  mMoveStatu = STATU_DRAG;
}

void MagicGoldExchangeRing::OnDragEnd() {
  if (mMaxExchangeID <= 2 || mMoveStatu != STATU_DRAG) return;
  const float d = widgets::UIPointer::GetPosition().x - mZoneDragStartX;
  if (d > 0)
    StartSlide(STATU_TO_PREV, d);
  else if (d < 0)
    StartSlide(STATU_TO_NEXT, d);
  else
    mMoveStatu = STATU_IDLE;
}

void MagicGoldExchangeRing::OnClickFont() {
  if (mMoveStatu != STATU_IDLE || mMaxExchangeID < 3) return;
  if (engine::GameObject* move = mItemInfoMoveObj.Get()) mItemInfoMoveObjPos = move->GetLocalPosition();
  StartSlide(STATU_TO_PREV, 0);
}

void MagicGoldExchangeRing::OnClickNext() {
  if (mMoveStatu != STATU_IDLE || mMaxExchangeID < 3) return;
  if (engine::GameObject* move = mItemInfoMoveObj.Get()) mItemInfoMoveObjPos = move->GetLocalPosition();
  StartSlide(STATU_TO_NEXT, 0);
}

void MagicGoldExchangeRing::StartSlide(int statu, float offset) {
  mMoveStatu = statu;
  mMoveStartTime = Now();
  mZoneDragStartX = offset;
}

void MagicGoldExchangeRing::Update() {
  engine::GameObject* move = mItemInfoMoveObj.Get();
  const engine::Vector3 saved = mItemInfoMoveObjPos;
  if (mMoveStatu == STATU_DRAG) {
    const float d = widgets::UIPointer::GetPosition().x - mZoneDragStartX;
    if (std::fabs(d) >= mSlotWidth) {
      OnDragEnd();
      return;
    }
    if (move) move->SetLocalPosition({saved.x + d, saved.y, saved.z});
    return;
  }
  if (mMoveStatu != STATU_TO_PREV && mMoveStatu != STATU_TO_NEXT) return;
  const float travelled = (Now() - mMoveStartTime) * 2 * mSlotWidth;
  const bool toPrev = mMoveStatu == STATU_TO_PREV;
  const float offset = toPrev ? mZoneDragStartX + travelled : mZoneDragStartX - travelled;
  if (toPrev ? offset < mSlotWidth : offset > -mSlotWidth) {
    if (move) move->SetLocalPosition({saved.x + offset, saved.y, saved.z});
    return;
  }
  Step(toPrev);
}

void MagicGoldExchangeRing::Step(bool toPrev) {
  if (toPrev) {
    mExchangeID = mExchangeID - 1 < 1 ? mMaxExchangeID : mExchangeID - 1;
    mCenterIndex = mCenterIndex - 1 < 0 ? CARD_COUNT - 1 : mCenterIndex - 1;
  } else {
    mExchangeID = mExchangeID + 1 > mMaxExchangeID ? 1 : mExchangeID + 1;
    mCenterIndex = mCenterIndex + 1 > CARD_COUNT - 1 ? 0 : mCenterIndex + 1;
  }
  LayOut();
  mMoveStatu = STATU_IDLE;
}

void MagicGoldExchangeRing::LayOut() {
  if (engine::GameObject* move = mItemInfoMoveObj.Get()) move->SetLocalPosition({0, 0, 0});
  if (mScrollItems.size() != CARD_COUNT) return;
  auto card = [this](int k) -> ItemInfo& { return mScrollItems[static_cast<std::size_t>((k + CARD_COUNT) % CARD_COUNT)]; };
  engine::GameObject* centre = card(mCenterIndex).mGo.Get();
  const engine::Vector3 base = centre ? centre->GetLocalPosition() : engine::Vector3{};
  const float half = mSlotWidth / 2;
  const struct {
    int offset;
    float x;
  } places[CARD_COUNT] = {{0, -half}, {1, half}, {2, 3 * half}, {-1, -3 * half}};
  for (const auto& p : places) {
    ItemInfo& c = card(mCenterIndex + p.offset);
    c.SetExchangeID(WrapRow(mExchangeID + p.offset));
    if (engine::GameObject* go = c.mGo.Get()) go->SetLocalPosition({p.x, base.y, base.z});
  }
}
