// The seats' cannons in the table's picture: each seat template, with the built-in ground
// model of every cannon style the cannon table names, draws its cannon at the seat, the
// barrel turned into the field (up for the near seats, down for the seats across).

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "FieldPicture.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/LayoutTemplate.h"
#include "engine/LineRenderer.h"
#include "engine/Resources.h"
#include "render/FrameRenderer.h"
#include "room/RoomBattleScene.h"
#include "room/ZR_Bullet.h"
#include "support/EngineTest.h"
#include "widgets/Toolkit.h"

namespace {

using engine::GameObject;

class SeatCannonPictureTest : public FieldPictureTest {};

TEST_F(SeatCannonPictureTest, EverySeatShowsItsCannonAtItsAnchorPointingIntoTheField) {
  struct Case {
    int seat;       // template RoomPlayer1..4
    int style;      // cannon type
    bool pointsUp;  // the near seats aim up, the seats across down
  };
  const Case cases[] = {{1, 0, true}, {2, 1, true}, {3, 101, false}, {4, 201, false},
                        {1, 301, true}, {2, 401, true}, {3, 701, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seat " + std::to_string(c.seat) + " style " + std::to_string(c.style));
    RoomBattleScene::Build();
    GameObject* seat = New("RoomPlayer" + std::to_string(c.seat));
    ASSERT_TRUE(seat);
    // The fire box is a touch area of the window layers (own seat) or inactive (the others).
    if (GameObject* fire = seat->FindChild("FirePanel")) fire->SetActive(false);
    GameObject* anchor = seat->FindChild("Cannon");
    ASSERT_TRUE(anchor);
    GameObject* model = New("Cannon/GroundModel/" + std::to_string(c.style));
    ASSERT_TRUE(model);
    ASSERT_FALSE(model->GetComponentsInChildren<engine::LineRenderer>().empty());
    // As a seat puts it: at the anchor, turned to 90 degrees (straight ahead).
    model->SetParent(anchor, false);
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalEulerAngles({0, 0, 90});

    const render::Picture p = render::DrawFrame();
    int x = 0, y = 0;
    Pixel(anchor->GetPosition(), x, y);
    ASSERT_GT(x, 0);
    ASSERT_LT(x, 1280);
    ASSERT_GT(y, 0);
    ASSERT_LT(y, 720);
    // The base around the anchor; the barrel's far end 60..80 pixels into the field, and
    // nothing that far behind the seat.
    EXPECT_GT(Ink(p, x - 40, y - 40, x + 40, y + 40), 40);
    const int ahead = c.pointsUp ? -1 : 1;
    const int farY0 = y + ahead * 60, farY1 = y + ahead * 80;
    EXPECT_GT(Ink(p, x - 12, std::min(farY0, farY1), x + 12, std::max(farY0, farY1)), 10);
    const int backY0 = y - ahead * 45, backY1 = y - ahead * 55;
    EXPECT_EQ(Ink(p, x - 12, std::min(backY0, backY1), x + 12, std::max(backY0, backY1)), 0);
    // Drawn once, where the field is: nothing elsewhere on the screen.
    EXPECT_EQ(Ink(p, 0, 0, 1280, 720) - Ink(p, x - 100, y - 100, x + 100, y + 100), 0);

    engine::DestroyImmediate(seat);
    if (GameObject* battle = engine::SceneManager::FindObject("RoomBattle")) engine::DestroyImmediate(battle);
  }
}

}  // namespace
