/*
 * Turns a carousel of six cards on four slots that move along an ellipse. A single distance d on a
 * ring of length 4a places all slots: SetDis moves and shades them, with the front at ring
 * position 3a. SetFirstIndex must run before input counts; after that a drag or a click picks the
 * new front slot, and Update slides d to its rest place. mBtnsValue says which card sits in which
 * slot and is rewritten for the direction of a move, while mCurIndex is the front slot. A click on
 * the front card hands its value to mCallback.
 */
#include "lobby/rooms/RoomBtnsControl.h"

#include <cmath>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/StringFormat.h"
#include "engine/Time.h"
#include "fx/SoundManager.h"
#include "widgets/ComponentKinds.h"
#include "widgets/TemplateProps.h"
#include "widgets/UIEventListener.h"
#include "widgets/UIPointer.h"
#include "widgets/UIWidget.h"

namespace {

// The armature child of each card, by card value 1..6.
constexpr const char* ARMATURES[RoomBtnsControl::CARTOON_NUM] = {
    "001TwinSharkWaters",  "002MechanicalCrab", "004SongOfSeaMonster",
    "006AncientPterosaur", "003PirateCaptain",  "005GoldenDragonAndS"};
constexpr const char* COVER = "Cover";

engine::GameObject* At(engine::GameObject* root, const std::string& path) {
  return root ? root->Find(path) : nullptr;
}

void AddSprite(std::vector<engine::Ref<widgets::UISprite>>& out, engine::GameObject* go) {
  if (widgets::UISprite* s = go ? go->GetComponent<widgets::UISprite>() : nullptr) out.emplace_back(s);
}

void AddLabel(std::vector<engine::Ref<widgets::UILabel>>& out, engine::GameObject* go) {
  if (widgets::UILabel* l = go ? go->GetComponent<widgets::UILabel>() : nullptr) out.emplace_back(l);
}

// x mod 4a into 0..4a-1.
int Mod(int x, int m) {
  if (m <= 0) return 0;
  // The sign of x survives %, so -1 % 6 is -1 and the next line lifts it to 5.
  const int r = x % m;
  return r < 0 ? r + m : r;
}

}  // namespace

// --- CartoonInfo ---

void RoomBtnsControl::CartoonInfo::Init(engine::GameObject* go, const std::string& armatureName,
                                        std::shared_ptr<engine::Material> material) {
  mGo.Reset(go);
  mMaterial = std::move(material);
  // Emptied first so that a second Init does not collect a part twice. Parts that a card lacks are
  // skipped by AddSprite and AddLabel, so cards with different contents share this one list of
  // names.
  mSprites.clear();
  mLabels.clear();
  if (!go) return;
  engine::GameObject* down = go->Find("DownPanel");
  mBGPanel.Reset(down ? down->GetComponent<widgets::UIPanel>() : nullptr);
  engine::GameObject* armature = go->Find(armatureName);
  mArmature.Reset(armature ? armature->GetComponent<engine::Armature>() : nullptr);

  AddSprite(mSprites, At(down, "LanSeDiYuan"));
  AddSprite(mSprites, At(down, "BaiSeGuang"));
  engine::GameObject* rewards = At(down, "Rewards");
  for (const char* path : {"LanSeDiYuan", "Item1/Sprite", "Item1/Icon", "Item2/Sprite", "Item2/Icon",
                           "Item3/Sprite", "Item3/Icon", "MoreBtn/Sprite"})
    AddSprite(mSprites, At(rewards, path));
  engine::GameObject* more = At(rewards, "MoreBtn");
  AddLabel(mLabels, At(more, "Label1"));
  AddLabel(mLabels, At(more, "Label2"));
  mMoreBtnBoxCollider.Reset(more ? more->GetComponent<engine::BoxCollider>() : nullptr);

  engine::GameObject* up = go->Find("UpPanel");
  mTipsPanel.Reset(up ? up->GetComponent<widgets::UIPanel>() : nullptr);
  if (!up) return;
  engine::GameObject* langHua = At(up, "LangHua");
  for (int i = 1; i <= 6; ++i)
    AddSprite(mSprites, At(langHua, engine::StringFormat::Format("LangHua{0}", {i})));
  if (engine::GameObject* lock = At(up, "LockFlag"))
    for (int i = 1; i <= 6; ++i)
      AddSprite(mSprites, At(lock, engine::StringFormat::Format("Sprite{0}", {i})));
  if (engine::GameObject* frame = At(up, "HuangSeKuang1")) {
    AddSprite(mSprites, frame);
    AddSprite(mSprites, At(frame, "LieMoChangWenZi"));
  }
  engine::GameObject* desc = At(up, "JingBiPaoDengJi");
  AddSprite(mSprites, At(desc, "HuangSeKuang2"));
  for (const char* name : {"CoinLimitDesc", "CannonLevelDesc", "SingleDesc"})
    AddLabel(mLabels, At(desc, name));
  if (engine::GameObject* pot = At(up, "PotNum")) {
    for (const char* name : {"GoldSprite", "Bg1", "Bg2"}) AddSprite(mSprites, At(pot, name));
    AddLabel(mLabels, At(pot, "Num"));
  }
}

// The brightness c shades the whole card. Label alpha falls faster, with c * c, and the armature
// plays slower by the factor c. The more button takes clicks only above 0.9; c is the cube of the
// slot's scale, so that means a scale above about 0.965, a card almost at the front.
void RoomBtnsControl::CartoonInfo::SetCover(float c) {
  const engine::Color color(c, c, c, 1);
  if (mMaterial) mMaterial->color = color;
  for (auto& s : mSprites)
    if (widgets::UISprite* sprite = s.Get()) sprite->SetColor(color);
  for (auto& l : mLabels)
    if (widgets::UILabel* label = l.Get()) label->SetAlpha(c * c);
  if (engine::Armature* armature = mArmature.Get(); armature && !armature->GetCurrentAnimation().empty())
    armature->SetTimeScale(c);
  if (engine::BoxCollider* collider = mMoreBtnBoxCollider.Get()) collider->SetEnabled(c > 0.9f);
}

// --- RoomBtnsControl ---

RoomBtnsControl::RoomBtnsControl(const RoomBtnsControl& other)
    : engine::Cloneable<RoomBtnsControl>(other),
      a(other.a),
      b(other.b),
      mBtnNames(other.mBtnNames),
      mCartoonNames(other.mCartoonNames) {}

void RoomBtnsControl::Resolve() {
  // Runs once, whichever caller comes first. A second run would look for cards that ResetSprite
  // has since moved under the buttons, and would replace the materials that the card infos already
  // share.
  if (mResolved) return;
  mResolved = true;
  engine::GameObject& self = GetGameObject();
  for (int i = 0; i < BTN_NUM; ++i)
    mBtns[i].Reset(i < static_cast<int>(mBtnNames.size()) ? self.Find(mBtnNames[i]) : nullptr);
  for (int i = 0; i < CARTOON_NUM; ++i) {
    mCartoons[i].Reset(i < static_cast<int>(mCartoonNames.size()) ? self.Find(mCartoonNames[i]) : nullptr);
    mMaterials[i] = std::make_shared<engine::Material>();
  }
}

void RoomBtnsControl::Awake() { Resolve(); }

void RoomBtnsControl::Start() {
  Resolve();
  if (mListening) return;
  mListening = true;
  for (auto& btn : mBtns) {
    engine::GameObject* go = btn.Get();
    if (!go) continue;
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*go);
    l.mOnDragStart = [this](engine::GameObject&) { OnDragStart(); };
    l.mOnDragEnd = [this](engine::GameObject&) { OnDragEnd(); };
    l.mOnClick = [this](engine::GameObject& g) { OnClick(g); };
  }
  if (engine::GameObject* cover = GetGameObject().Find(COVER)) {
    widgets::UIEventListener& l = widgets::UIEventListener::Get(*cover);
    l.mOnDragStart = [this](engine::GameObject&) { OnDragStart(); };
    l.mOnDragEnd = [this](engine::GameObject&) { OnDragEnd(); };
  }
}

// One correction only, enough for the sums in ResetBtnsValue: from a value in 1..6 at most 2 is
// added or taken, so 8 becomes 2 and -1 becomes 5.
int RoomBtnsControl::Wrap(int v) {
  if (v > CARTOON_NUM) return v - CARTOON_NUM;
  if (v < 1) return v + CARTOON_NUM;
  return v;
}

// The distance at which a slot stands in front, the counterpart of the shifts in PlaceOf: slot 1
// has shift 0, so d = 3a puts it at the front place 3a; slot 3 has shift 2a and needs only a.
int RoomBtnsControl::RestDisOf(int slot) const {
  switch (slot) {
    case 1:
      return 3 * a;
    case 2:
      return 2 * a;
    case 3:
      return a;
    default:
      return 0;
  }
}

int RoomBtnsControl::SlotOf(const engine::GameObject& go) const {
  for (int i = 0; i < BTN_NUM; ++i)
    if (mBtns[i].Get() == &go) return i;
  return -1;
}

// Worked at d = 0: slot 0 has p = 3A, so x = 0, y = -B and scale 1, the front; slot 1 has p = 0, x
// = A and scale 0.65; slot 2 has p = A, y = B and scale 0.65 * 0.65 = 0.4225, the back; slot 3 has
// p = 2A, x = -A and scale 0.65. The two halves meet at x = A and x = -A with equal scales, so
// nothing jumps there. d is corrected by one ring only, so it must lie between -4A and 8A.
RoomBtnsControl::SlotPlace RoomBtnsControl::PlaceOf(int slot, float d) const {
  const float A = static_cast<float>(a), B = static_cast<float>(b), ring = 4 * A;
  if (d < 0) d += ring;
  if (d > ring) d -= ring;
  static constexpr int kShift[BTN_NUM] = {3, 0, 1, 2};
  SlotPlace out;
  out.p = d + kShift[slot & 3] * A;
  if (out.p >= ring) out.p -= ring;
  if (A <= 0) return out;
  if (out.p < 2 * A) {
    out.x = A - out.p;
    out.y = B * std::sqrt(std::max(0.0f, 1 - out.x * out.x / (A * A)));
    out.scale = 0.65f * (0.65f + 0.35f * std::fabs(out.x) / A);
  } else {
    out.nearHalf = true;
    out.x = out.p - 3 * A;
    out.y = -B * std::sqrt(std::max(0.0f, 1 - out.x * out.x / (A * A)));
    out.scale = 1 - 0.35f * std::fabs(out.x) / A;
  }
  return out;
}

void RoomBtnsControl::SetDis(float d) {
  Resolve();
  if (mCartoonInfos.empty()) {
    mCartoonInfos.resize(CARTOON_NUM);
    for (int i = 0; i < CARTOON_NUM; ++i)
      mCartoonInfos[i].Init(mCartoons[i].Get(), ARMATURES[i], mMaterials[i]);
  }
  for (int k = 0; k < BTN_NUM; ++k) {
    const SlotPlace place = PlaceOf(k, d);
    engine::GameObject* btn = mBtns[k].Get();
    if (!btn) continue;
    const engine::Vector3 old = btn->GetLocalPosition();
    btn->SetLocalPosition({place.x, place.y, old.z});
    btn->SetLocalScale({place.scale, place.scale, place.scale});
    if (widgets::UIWidget* w = btn->GetComponent<widgets::UIWidget>()) w->SetDepth(place.nearHalf ? 10 : 8);
    const int value = mBtnsValueSet ? mBtnsValue[k] : 0;
    if (value >= 1 && value <= CARTOON_NUM) {
      CartoonInfo& info = mCartoonInfos[value - 1];
      // Near cards take sorting orders 4 to 6 and far ones 1 to 3, so background, armature and
      // tips of a near card all rank above those of a far card.
      const int base = place.nearHalf ? 4 : 1;
      if (widgets::UIPanel* p = info.mBGPanel.Get()) p->SetSortingOrder(base);
      if (engine::Armature* arm = info.mArmature.Get()) arm->SetSortingOrder(base + 1);
      if (widgets::UIPanel* p = info.mTipsPanel.Get()) p->SetSortingOrder(base + 2);
    }
    SetCover(k, place.scale);
  }
}

void RoomBtnsControl::SetCover(int slot, float scale) {
  if (!mBtnsValueSet) return;
  const int value = mBtnsValue[slot];
  if (value < 1 || value > CARTOON_NUM || mCartoonInfos.empty()) return;
  // The cube darkens cards quickly away from the front: scale 1 stays 1, a side card at 0.65 gets
  // about 0.27 and the back card at 0.4225 about 0.08.
  mCartoonInfos[value - 1].SetCover(scale * scale * scale);
}

void RoomBtnsControl::ResetBtnsValue(int front, bool toLeft) {
  if (front >= 0 && front < BTN_NUM) {
    // Six cards share four slots, so the slot opposite the front depends on the direction: it
    // holds the card that comes into view next. With front value 6 the neighbours are 7 and 5, and
    // the back is 8 when moving left or 4 when moving right; Wrap then turns 7 into 1 and 8 into
    // 2.
    const int v = mBtnsValue[front];
    mBtnsValue[(front + 1) % 4] = v + 1;
    mBtnsValue[(front + 3) % 4] = v - 1;
    mBtnsValue[(front + 2) % 4] = toLeft ? v + 2 : v - 2;
  }
  for (int& value : mBtnsValue) value = Wrap(value);
  ResetSprite();
}

void RoomBtnsControl::ResetSprite() {
  Resolve();
  for (int i = 0; i < CARTOON_NUM; ++i) {
    engine::GameObject* card = mCartoons[i].Get();
    if (!card) continue;
    // Card i + 1 goes under the button that holds its value, with its local placement cleared so
    // that it follows the button exactly. Cards without a slot are switched off and parked under
    // the control.
    int slot = -1;
    for (int j = 0; j < BTN_NUM && slot < 0; ++j)
      if (mBtnsValue[j] == i + 1) slot = j;
    engine::GameObject* btn = slot >= 0 ? mBtns[slot].Get() : nullptr;
    if (btn) {
      card->SetParent(btn, false);
      card->SetLocalPosition({0, 0, 0});
      card->SetLocalRotation(engine::Quaternion::Identity());
      card->SetLocalScale({1, 1, 1});
      card->SetActive(true);
    } else {
      card->SetActive(false);
      card->SetParent(&GetGameObject(), false);
    }
  }
}

void RoomBtnsControl::SetFirstIndex(int index) {
  Resolve();
  ResetMats();
  // Forgetting the last sound lets the opening card be heard even when it was the last one in
  // front.
  mLastIndex = -1;
  mDragingFlag = false;
  mMovingFlag = false;
  mCurDisx = 0;
  mCurIndex = 0;
  // Slot 0 is the front, slots 1 and 3 its neighbours: index 6 gives 6, 7, 8, 5 and, once wrapped,
  // 6, 1, 2, 5.
  mBtnsValue = {index, index + 1, index + 2, index - 1};
  mBtnsValueSet = true;
  // One correction for each, as in every assignment: a value far outside 1..6 stays wrong
  // only until it is clamped below, so the slots always hold cards.
  for (int& value : mBtnsValue) {
    value = Wrap(value);
    if (value < 1 || value > CARTOON_NUM) value = Mod(value - 1, CARTOON_NUM) + 1;
  }
  ResetSprite();
  SetDis(0);
  PlaySoundByIndex(mBtnsValue[mCurIndex]);
}

void RoomBtnsControl::ResetMats() {
  for (auto& m : mMaterials)
    if (m) m->color = engine::Color::White();
}

void RoomBtnsControl::PlaySoundByIndex(int value) {
  // A drag that springs back ends on the same card and so stays silent.
  if (value == mLastIndex) return;
  mLastIndex = value;
  SoundManager::Instance().PlayClassicRoomCartoonSound(value);
}

float RoomBtnsControl::DragDx() const { return widgets::UIPointer::GetPosition().x - mDragStartMousePos.x; }

void RoomBtnsControl::OnDragStart() {
  if (mMovingFlag || mDragingFlag || !mBtnsValueSet) return;
  mDragStartTime = static_cast<float>(engine::Time::realtimeSinceStartup());
  mDragStartMousePos = widgets::UIPointer::GetPosition();
  mDragingFlag = true;
  // The flag remembers which direction the slots are filled for, so that Update refills them only
  // when the drag changes sides.
  mResetBtnsValueFlag = true;
  ResetBtnsValue(mCurIndex, true);
}

void RoomBtnsControl::OnDragEnd() {
  if (mMovingFlag || !mDragingFlag) return;
  mDragingFlag = false;
  const float dx = DragDx();
  const float elapsed = static_cast<float>(engine::Time::realtimeSinceStartup()) - mDragStartTime;
  const int ring = 4 * a;
  const int start = mCurDisx + static_cast<int>(dx);
  // A slow, short drag springs back: it must last over one second and cover less than a third of
  // a. Other drags move on by one slot.
  if (elapsed > 1.0f && std::fabs(dx) < static_cast<float>(a / 3)) {
    mMovingEndDisx = mCurDisx;
    mMovingStartDisx = start;
    if (mMovingStartDisx < 0) {
      mMovingStartDisx += ring;
      mMovingEndDisx += ring;
    }
  } else {
    if (dx > 0) {
      mCurIndex = mCurIndex == 0 ? 3 : mCurIndex - 1;
      mMovingEndDisx = mCurDisx + a;
    } else {
      mCurIndex = mCurIndex == 3 ? 0 : mCurIndex + 1;
      mMovingEndDisx = mCurDisx - a;
    }
    mMovingStartDisx = start;
    // Start and end are raised together, so the slide keeps its length and direction. With a =
    // 300, d = 0 and a quick drag of -120, it runs from 1080 to 900 instead of from -120 to -300.
    if (mMovingEndDisx < 0) {
      mMovingEndDisx += ring;
      mMovingStartDisx += ring;
    }
  }
  mMovingFlag = true;
  mMovingEndTime = static_cast<float>(engine::Time::time()) + TOTAL_MOVING_TIME;
}

void RoomBtnsControl::Update() {
  if (mDragingFlag) {
    const float dx = DragDx();
    if (dx < 0 && !mResetBtnsValueFlag) {
      mResetBtnsValueFlag = true;
      ResetBtnsValue(mCurIndex, true);
    } else if (dx >= 0 && mResetBtnsValueFlag) {
      mResetBtnsValueFlag = false;
      ResetBtnsValue(mCurIndex, false);
    }
    // Reaching half of a finishes the drag without waiting for the release; the later release
    // finds mDragingFlag cleared and does nothing.
    if (std::fabs(dx) >= static_cast<float>(a / 2))
      OnDragEnd();
    else
      SetDis(static_cast<float>(mCurDisx) + dx);
    return;
  }
  if (!mMovingFlag) return;
  const float t = static_cast<float>(engine::Time::time());
  if (t < mMovingEndTime) {
    const float T = TOTAL_MOVING_TIME;
    SetDis(static_cast<float>(mMovingStartDisx) +
           (T - (mMovingEndTime - t)) * static_cast<float>(mMovingEndDisx - mMovingStartDisx) / T);
    return;
  }
  // A slide can end at 4a, which is the same place as 0. Bringing it back below 4a keeps the
  // comparisons with 0 and 3a in OnPressBtns valid.
  mCurDisx = Mod(mMovingEndDisx, 4 * a);
  SetDis(static_cast<float>(mCurDisx));
  mMovingFlag = false;
  PlaySoundByIndex(mBtnsValue[mCurIndex]);
}

void RoomBtnsControl::OnClick(engine::GameObject& go) {
  if (mMovingFlag || mDragingFlag || !mBtnsValueSet) return;
  const int slot = SlotOf(go);
  if (slot < 0) return;
  if (slot != mCurIndex) {
    OnPressBtns(go, true);
    return;
  }
  if (mCallback) mCallback({mBtnsValue[slot]});
}

void RoomBtnsControl::OnPressBtns(engine::GameObject& go, bool pressed) {
  if (mMovingFlag || mDragingFlag || !pressed || !mBtnsValueSet) return;
  const int k = SlotOf(go);
  const int front = mCurIndex;
  if (k < 0 || k == front) return;
  mMovingEndTime = static_cast<float>(engine::Time::time()) + TOTAL_MOVING_TIME;
  mMovingFlag = true;
  mCurIndex = k;
  if (k == (front + 1) % 4) {
    mResetBtnsValueFlag = true;
    ResetBtnsValue(front, true);
  } else {
    mResetBtnsValueFlag = false;
    ResetBtnsValue(front, false);
  }
  mMovingEndDisx = RestDisOf(k);
  // Slot 0 rests at both 0 and 4a. From 3a the short way is one step up to 4a, not three steps
  // down to 0. Going from 0 to slot 1, the start moves to 4a for the same reason, and the slide
  // covers 4a to 3a.
  if (k == 0 && mCurDisx == 3 * a) mMovingEndDisx = 4 * a;
  if (k == 1 && mCurDisx == 0) mCurDisx = 4 * a;
  mMovingStartDisx = mCurDisx;
}

void RoomBtnsControl::RegisterKind() {
  if (widgets::FindComponentKind("RoomBtnsControl")) return;
  widgets::RegisterComponentKind(
      "RoomBtnsControl", [](engine::GameObject& node, const nlohmann::json& props, std::string& error) {
        // The prototype for the node's component: the copy constructor carries over only a, b and
        // the two name lists of this class, so each component finds its own nodes and binds its
        // own listeners.
        RoomBtnsControl c;
        widgets::TemplateProps p(node, props, error);
        p.Int("a", c.a, 1, 100000).Int("b", c.b, 0, 100000);
        auto names = [&p](const char* key, std::vector<std::string>& out, std::size_t count) {
          const nlohmann::json* list = p.Json(key);
          if (!p.Ok() || !list) return;
          if (!list->is_array() || list->size() != count) {
            p.Fail(key, "expected " + std::to_string(count) + " child names");
            return;
          }
          for (const auto& n : *list) {
            if (!n.is_string()) {
              p.Fail(key, "expected child names");
              return;
            }
            out.push_back(n.get<std::string>());
          }
        };
        names("btns", c.mBtnNames, BTN_NUM);
        names("cartoons", c.mCartoonNames, CARTOON_NUM);
        if (!p.Finish()) return false;
        node.AddComponentCopy(c);
        return true;
      });
}
