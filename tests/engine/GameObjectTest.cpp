/*
 * Exercises the object model end to end: trees are built with GameObject::Create, switched, moved,
 * cloned and destroyed, and the effects are read back through getters, Ref handles and a call log.
 * Probe is the main instrument: it appends "tag:callback" to a log shared by pointer, so one
 * vector shows the order of calls across components. Callbacks that run inside AddComponent come
 * before a test can set that pointer, so tests that need Awake in the log prepare an inactive
 * object or a detached template first. Frames(n) drives Start, Update and the work put off to the
 * end of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;
using engine::testing::EngineTest;

namespace {

// Records every lifecycle call of the components that share a log.
struct Probe : Cloneable<Probe> {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  int value = 0;
  // Handle to another object of the same tree; OnCloned remaps it, since a plain member copy would
  // leave a clone pointing into its source.
  Ref<GameObject> buddy;
  void Put(const char* what) {
    // On an active object Awake and OnEnable run inside AddComponent, while log is still null;
    // they are dropped here rather than written through a null pointer.
    if (log) log->push_back(tag + ":" + what);
  }
  void Awake() override { Put("Awake"); }
  void OnEnable() override { Put("OnEnable"); }
  void Start() override { Put("Start"); }
  void Update() override { Put("Update"); }
  void OnDisable() override { Put("OnDisable"); }
  void OnDestroy() override { Put("OnDestroy"); }
  void OnCloned(const CloneMap& map) override { buddy.Remap(map); }
};

using Log = std::vector<std::string>;

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
  // The tolerance is absolute and angles are not wrapped, so 0 and 360 degrees count as different.
  if (Vector3::Distance(a, b) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace

class GameObjectTest : public EngineTest {};

TEST_F(GameObjectTest, ActiveInHierarchyFollowsParents) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b", &a);
  GameObject& c = GameObject::Create("c", &b);
  EXPECT_TRUE(c.GetActiveInHierarchy());
  a.SetActive(false);
  EXPECT_FALSE(b.GetActiveInHierarchy());
  EXPECT_FALSE(c.GetActiveInHierarchy());
  EXPECT_TRUE(c.GetActiveSelf());
  c.SetActive(false);
  // c was switched off by its own flag, so turning a back on revives b but not c.
  a.SetActive(true);
  EXPECT_TRUE(b.GetActiveInHierarchy());
  EXPECT_FALSE(c.GetActiveInHierarchy());
  // Moving under an inactive parent deactivates; moving out activates again.
  c.SetActive(true);
  GameObject& off = GameObject::Create("off");
  off.SetActive(false);
  // c's own flag stays on throughout; the result changes with the parent chain alone.
  c.SetParent(&off);
  EXPECT_FALSE(c.GetActiveInHierarchy());
  c.SetParent(nullptr);
  EXPECT_TRUE(c.GetActiveInHierarchy());
  // A template outside the world is never active.
  auto tpl = GameObject::CreateDetached("tpl");
  EXPECT_FALSE(tpl->GetActiveInHierarchy());
}

TEST_F(GameObjectTest, SwitchingAWideObjectReachesEveryComponentAndChildInOrder) {
  // More components and children than are kept inline, and fewer: each in its order, once.
  for (int count : {3, 12}) {
    SCOPED_TRACE(count);
    Log log;
    GameObject& root = GameObject::Create("root");
    // Own components and children are added alternately, c0, k0, c1, k1, so the grouped order
    // expected below can't come from creation order.
    for (int i = 0; i < count; ++i) {
      Probe& own = root.AddComponent<Probe>();
      own.log = &log;
      own.tag = "c" + std::to_string(i);
      Probe& child = GameObject::Create("k" + std::to_string(i), &root).AddComponent<Probe>();
      child.log = &log;
      child.tag = "k" + std::to_string(i);
    }
    log.clear();
    root.SetActive(false);
    Log expected;
    // The object's own components are told first, then the children, each group in the order it
    // was added: c0, c1, c2, k0, k1, k2 for a count of 3.
    for (int i = 0; i < count; ++i) expected.push_back("c" + std::to_string(i) + ":OnDisable");
    for (int i = 0; i < count; ++i) expected.push_back("k" + std::to_string(i) + ":OnDisable");
    EXPECT_EQ(log, expected);
    log.clear();
    root.SetActive(true);
    // Enabling runs in the same order as disabling, not in reverse, so the list is reused with the
    // 9 letters of "OnDisable" swapped out. No Awake shows up, because waking happens once.
    for (std::string& e : expected) e.replace(e.find("OnDisable"), 9, "OnEnable");
    EXPECT_EQ(log, expected);
    root.SetActive(false);
  }
}

TEST_F(GameObjectTest, WorldTransformComposesThroughParents) {
  GameObject& p = GameObject::Create("p");
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalRotation(Quaternion::Euler(0, 0, 90));
  p.SetLocalScale({2, 2, 2});
  GameObject& c = GameObject::Create("c", &p);
  c.SetLocalPosition({1, 0, 0});
  // Scaled by 2, rotated 90 degrees about z, moved by 10 on x.
  EXPECT_TRUE(Near(c.GetPosition(), {10, 2, 0}));
  GameObject& g = GameObject::Create("g", &c);
  g.SetLocalPosition({0, 1, 0});
  g.SetLocalScale({0.5f, 0.5f, 0.5f});
  // In p's space g sits at (1, 1, 0); scaling gives (2, 2, 0), the quarter turn (-2, 2, 0), and
  // the move (8, 2, 0). Its world scale is 2 * 1 * 0.5 = 1.
  EXPECT_TRUE(Near(g.GetPosition(), {8, 2, 0}));
  EXPECT_TRUE(Near(g.GetLossyScale(), {1, 1, 1}));
  EXPECT_TRUE(Near(g.GetRotation().EulerAngles(), {0, 0, 90}));
  // Setting the world position writes the matching local one.
  g.SetPosition({10, 0, 0});
  EXPECT_TRUE(Near(g.GetPosition(), {10, 0, 0}));
  // World (10, 0, 0) is p's own origin, and c lies at x = 1 in that space, which leaves -1 for g.
  EXPECT_TRUE(Near(g.GetLocalPosition(), {-1, 0, 0}));
  // Reparenting keeps the world pose when asked, the local pose otherwise.
  GameObject& other = GameObject::Create("other");
  other.SetLocalPosition({-3, 4, 0});
  // To hold the world position, the local one becomes (10, 0, 0) - (-3, 4, 0) = (13, -4, 0), the
  // value checked after the next move.
  g.SetParent(&other, true);
  EXPECT_TRUE(Near(g.GetPosition(), {10, 0, 0}));
  EXPECT_TRUE(Near(g.GetLossyScale(), {1, 1, 1}));
  // With false the local numbers carry over untouched, so the object jumps in the world, here to
  // (18, 26, 0).
  g.SetParent(&p, false);
  EXPECT_TRUE(Near(g.GetLocalPosition(), {13, -4, 0}));
}

TEST_F(GameObjectTest, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {0, 0, 270}};
  // Angles are compared one by one, so 270 has to come back as 270 and not as the equivalent -90.
  for (Vector3 e : cases) EXPECT_TRUE(Near(Quaternion::Euler(e).EulerAngles(), e)) << e.x << e.y << e.z;
}

TEST_F(GameObjectTest, FindsByNameAndPath) {
  GameObject& root = GameObject::Create("LoginWnd");
  GameObject& panel = GameObject::Create("Panel", &root);
  GameObject& btn = GameObject::Create("Btn_Login", &panel);
  GameObject::Create("Btn_Login", &root);  // same name at another level
  // A path given to Find is relative and leaves out the object's own name, while
  // SceneManager::FindObject starts with the root's name.
  EXPECT_EQ(root.Find("Panel/Btn_Login"), &btn);
  EXPECT_EQ(root.FindChild("Panel"), &panel);
  EXPECT_EQ(root.FindChild("Missing"), nullptr);
  EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root.Find(""), nullptr);
  EXPECT_EQ(SceneManager::FindObject("LoginWnd/Panel/Btn_Login"), &btn);
  EXPECT_EQ(SceneManager::FindObject("LoginWnd"), &root);
  EXPECT_EQ(btn.GetPath(), "LoginWnd/Panel/Btn_Login");
  panel.SetActive(false);  // inactive objects are still found
  EXPECT_EQ(root.Find("Panel/Btn_Login"), &btn);
}

TEST_F(GameObjectTest, InstantiateCopiesTreeAndComponentsIndependently) {
  auto tpl = GameObject::CreateDetached("Item");
  GameObject& icon = GameObject::Create("Icon", tpl.get());
  icon.SetLocalPosition({1, 2, 3});
  icon.SetTag("Fish");
  icon.SetLayer(5);
  GameObject::Create("Hidden", tpl.get()).SetActive(false);
  Log log;
  Probe& p = icon.AddComponent<Probe>();
  p.log = &log;
  p.tag = "icon";
  p.value = 7;
  // Points at a sibling inside the template, to show below that cloning redirects handles within
  // the copied tree.
  p.buddy = tpl->FindChild("Hidden");
  EXPECT_TRUE(log.empty()) << "a template outside the world never wakes";

  GameObject& parent = GameObject::Create("Grid");
  GameObject& copy = Instantiate(*tpl, &parent);
  ASSERT_EQ(copy.GetChildCount(), 2u);
  GameObject* cicon = copy.FindChild("Icon");
  ASSERT_NE(cicon, nullptr);
  EXPECT_NE(cicon, &icon);
  EXPECT_TRUE(Near(cicon->GetLocalPosition(), {1, 2, 3}));
  EXPECT_EQ(cicon->GetTag(), "Fish");
  EXPECT_EQ(cicon->GetLayer(), 5);
  EXPECT_FALSE(copy.FindChild("Hidden")->GetActiveSelf());
  Probe* cp = cicon->GetComponent<Probe>();
  ASSERT_NE(cp, nullptr);
  EXPECT_NE(cp, &p);
  EXPECT_EQ(cp->value, 7);
  EXPECT_EQ(cp->buddy.Get(), copy.FindChild("Hidden")) << "handles into the template point at the copy";
  // The copy woke because its parent is active. Its Awake is logged, unlike one run by
  // AddComponent, so log and tag were already copied when it ran.
  EXPECT_EQ(log, (Log{"icon:Awake", "icon:OnEnable"}));

  cp->value = 9;
  cicon->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(p.value, 7);
  EXPECT_TRUE(Near(icon.GetLocalPosition(), {1, 2, 3}));
  // Cloning a live object takes its present state, 9 rather than the template's 7, and without a
  // parent the result is a root.
  GameObject& second = Instantiate(copy);
  EXPECT_EQ(second.FindChild("Icon")->GetComponent<Probe>()->value, 9);
  EXPECT_EQ(second.GetParent(), nullptr);
}

TEST_F(GameObjectTest, DestroyIsDeferredToFrameEndAndRefsReadNull) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b", &a);
  Probe& pb = b.AddComponent<Probe>();
  Ref<GameObject> ra(a), rb(b);
  Ref<Probe> rp(pb);
  // Destroying a takes its child b and b's component along, so all three handles must turn null
  // together.
  Destroy(&a);
  EXPECT_TRUE(ra) << "still there until the frame ends";
  EXPECT_TRUE(rb);
  Frames(1);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(rp);
  EXPECT_EQ(ra, nullptr);
  EXPECT_TRUE(Engine::Roots().empty());

  GameObject& c = GameObject::Create("c");
  Ref<Probe> rc(c.AddComponent<Probe>());
  // Destroying a component removes just that component; its object stays.
  Destroy(rc.Get());
  Frames(1);
  EXPECT_FALSE(rc);
  EXPECT_EQ(c.GetComponent<Probe>(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(c));
}

TEST_F(GameObjectTest, LifecycleOrder) {
  Log log;
  GameObject& g = GameObject::Create("g");
  Probe& p = g.AddComponent<Probe>();
  p.log = &log;
  p.tag = "p";
  // The callbacks of AddComponent already ran before log was set; start from a clean object.
  Destroy(&g);
  Frames(1);
  // Drops what p wrote on its way out, so the log holds q's calls alone.
  log.clear();

  GameObject& h = GameObject::Create("h");
  // Being inactive holds back Awake until log and tag are set, which lets the log catch the very
  // first callback.
  h.SetActive(false);
  Probe& q = h.AddComponent<Probe>();
  q.log = &log;
  q.tag = "q";
  EXPECT_TRUE(log.empty()) << "no Awake while the object is inactive";
  h.SetActive(true);
  // The first frame gives Start and Update, the second Update alone.
  Frames(2);
  q.SetEnabled(false);
  Frames(1);  // no Update while disabled
  q.SetEnabled(true);
  h.SetActive(false);
  h.SetActive(true);
  Frames(1);
  Destroy(&h);
  Frames(1);
  // Start appears once although q is enabled again twice: it belongs to the first run, not to each
  // enable. The last frame adds OnDisable and OnDestroy but no Update, as the destroy was
  // requested before that frame began.
  EXPECT_EQ(log, (Log{"q:Awake", "q:OnEnable", "q:Start", "q:Update", "q:Update", "q:OnDisable", "q:OnEnable",
                      "q:OnDisable", "q:OnEnable", "q:Update", "q:OnDisable", "q:OnDestroy"}));
}

TEST_F(GameObjectTest, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner : Cloneable<Spawner> {
    Log* log = nullptr;
    void Update() override {
      // Keeps the second frame from adding another Probe.
      if (GetGameObject().GetComponent<Probe>()) return;
      // Awake and OnEnable run inside this call, before log is set, which is why the expected log
      // begins with Start.
      auto& p = GetGameObject().AddComponent<Probe>();
      p.log = log;
      p.tag = "late";
    }
  };
  Log log;
  GameObject& g = GameObject::Create("g");
  g.AddComponent<Spawner>().log = &log;
  Frames(1);
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (Log{"late:Start", "late:Update"}));
}

TEST_F(GameObjectTest, GetComponentsInChildrenHonoursInactive) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b", &a);
  a.AddComponent<Probe>();
  b.AddComponent<Probe>();
  b.SetActive(false);
  // The search includes the object it starts from: a's own Probe is the one counted here, and true
  // adds the one on inactive b.
  EXPECT_EQ(a.GetComponentsInChildren<Probe>(false).size(), 1u);
  EXPECT_EQ(a.GetComponentsInChildren<Probe>(true).size(), 2u);
  // The upward search also begins at the object itself, so b's Probe wins over a's, even with b
  // inactive.
  EXPECT_EQ(b.GetComponentInParent<Probe>(), b.GetComponent<Probe>());
}

TEST_F(GameObjectTest, SceneLoadKeepsOnlyKeptObjects) {
  int built = 0;
  SceneManager::RegisterScene("Start", [&] {
    ++built;
    GameObject::Create("FromStart");
  });
  SceneManager::RegisterScene("Game", [&] { GameObject::Create("FromGame"); });
  ASSERT_TRUE(SceneManager::LoadScene("Start"));
  GameObject& keep = GameObject::Create("Keep");
  GameObject::Create("KeepChild", &keep);
  // Keeping a root keeps its subtree, so KeepChild survives as well.
  DontDestroyOnLoad(keep);
  Ref<GameObject> lose(GameObject::Create("Lose"));
  ASSERT_TRUE(SceneManager::LoadScene("Game"));
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Game");
  EXPECT_FALSE(lose);
  EXPECT_EQ(SceneManager::FindObject("FromStart"), nullptr);
  EXPECT_NE(SceneManager::FindObject("FromGame"), nullptr);
  EXPECT_NE(SceneManager::FindObject("Keep/KeepChild"), nullptr);
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  // The builder ran for its own load and not again for "Game" or for the unknown name, which is
  // refused with false.
  EXPECT_EQ(built, 1);
}

TEST_F(GameObjectTest, SceneLoadInsideAFrameWaitsForItsEnd) {
  struct Loader : Cloneable<Loader> {
    bool asked = false;
    void Update() override {
      // Inside a frame true means the load was accepted, not done. The old scene must outlive this
      // call, since the result is then stored in a member of a component that the load destroys.
      // The flag stops a second request.
      if (!asked) asked = SceneManager::LoadScene("Next");
    }
  };
  SceneManager::RegisterScene("Next", [] { GameObject::Create("Next"); });
  Ref<GameObject> g(GameObject::Create("Old"));
  g->AddComponent<Loader>();
  Frames(1);
  EXPECT_FALSE(g);
  EXPECT_NE(SceneManager::FindObject("Next"), nullptr);
}

// Counts living instances of both singletons below; a leftover or recreated one shows as a value
// above 0.
int gAlive = 0;
struct SingleS : ZR_Singleton<SingleS> {
  SingleS() { ++gAlive; }
  ~SingleS() override { --gAlive; }
};
struct SingleM : ManagerBase<SingleM> {
  SingleM() {  // one singleton bringing another
    ++gAlive;
    SingleS::Instance();
  }
  ~SingleM() override {  // and touching it while it goes
    --gAlive;
    // This runs during the reset, when SingleS may already be gone. An instance created here would
    // have to be removed too for gAlive and SingletonCount to end at 0.
    SingleS::Instance();
  }
};

TEST_F(GameObjectTest, ResetAllLeavesNoSingletonBehind) {
  SingleS& s1 = SingleS::Instance();
  EXPECT_EQ(&s1, &SingleS::Instance());
  // SingleS exists by now, so SingleM's constructor finds it rather than making another, and the
  // count is 2.
  SingleM::Instance().Update();  // the default hooks do nothing
  EXPECT_EQ(gAlive, 2);
  Registry::ResetAll();
  EXPECT_EQ(gAlive, 0);
  EXPECT_FALSE(SingleS::HasInstance());
  EXPECT_FALSE(SingleM::HasInstance());
  EXPECT_EQ(Registry::SingletonCount(), 0u);
}
