/*
 * Checks the life cycle of a singleton: built on first read, replaced by Install and destroyed by
 * the registry reset. Two global counters follow constructions and destructions, which shows that
 * no object is leaked or destroyed twice.
 */
#include "foundation/ZR_Singleton.h"

#include "support/EngineTest.h"

namespace {

int gConstructed = 0;
int gDestroyed = 0;

class Counted : public ZR_Singleton<Counted> {
 public:
  Counted() { ++gConstructed; }
  ~Counted() override { ++gDestroyed; }
  int mValue = 0;
};

class FakeCounted : public Counted {
 public:
  // Construction and destruction pass through Counted, so a fake moves the same counters.
  explicit FakeCounted(int v) { mValue = v; }
};

class PlainManager : public ManagerBase<PlainManager> {
 public:
  int mValue = 5;
};

class SingletonTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Zeroed after the base set-up, so each test counts from its own start.
    gConstructed = gDestroyed = 0;
  }
};

TEST_F(SingletonTest, FirstReadConstructsOnceAndLaterReadsGiveTheSameObject) {
  EXPECT_FALSE(Counted::HasInstance());
  Counted& a = Counted::Instance();
  Counted& b = Counted::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(gConstructed, 1);
  EXPECT_TRUE(Counted::HasInstance());
}

TEST_F(SingletonTest, RegistryResetDestroysTheInstanceAndTheNextReadMakesANewOne) {
  Counted::Instance().mValue = 9;
  engine::Registry::ResetAll();
  EXPECT_EQ(gDestroyed, 1);
  EXPECT_FALSE(Counted::HasInstance());
  // The 9 written before the reset is gone, which proves a new object and not a revived one.
  EXPECT_EQ(Counted::Instance().mValue, 0);
  EXPECT_EQ(gConstructed, 2);
}

TEST_F(SingletonTest, InstallPutsADerivedObjectInPlaceAndDestroysTheOldOne) {
  Counted& old = Counted::Instance();
  (void)old;
  // The old object is destroyed inside this call, so the reference above dangles from here on.
  FakeCounted& fake = Counted::Install<FakeCounted>(42);
  EXPECT_EQ(gDestroyed, 1);
  EXPECT_EQ(&Counted::Instance(), &fake);
  EXPECT_EQ(Counted::Instance().mValue, 42);
  engine::Registry::ResetAll();
  EXPECT_EQ(gDestroyed, 2);
  EXPECT_FALSE(Counted::HasInstance());
}

TEST_F(SingletonTest, InstallWithoutAnInstanceRegistersItForReset) {
  // No read comes first, so Install itself has to register the instance; otherwise the reset would
  // miss it.
  Counted::Install<FakeCounted>(1);
  engine::Registry::ResetAll();
  EXPECT_EQ(gDestroyed, 1);
  EXPECT_FALSE(Counted::HasInstance());
}

TEST_F(SingletonTest, HooksThatAreNotOverriddenDoNothing) {
  PlainManager& m = PlainManager::Instance();
  m.Initialize();
  m.Update();
  m.Clear();
  EXPECT_EQ(m.mValue, 5);
  EXPECT_EQ(&PlainManager::Instance(), &m);
}

}  // namespace
