/*
 * Declares a row of plain integers and strings and the manager type for its table. A default-built
 * row holds zeros and empty strings.
 */
#pragma once
// The ground-introduction window of the lobby: tabs, rewards, featured fish, rules.

#include <cstdint>
#include <string>

#include "tables/TableManager.h"

struct ZR_GroundShowConfig {
  int ShowID = 0;
  int GroundID = 0;
  int OpenFlag = 0;
  std::string NormalSmallIcon;
  std::string SelectSmallIcon;
  std::string SheetDesc;
  int Reward1 = 0;
  int Reward2 = 0;
  int Reward3 = 0;
  int Reward4 = 0;
  // The eight icon and text pairs are separate members, so a further pair needs its two members
  // here and two entries in Schema().
  std::string Fish1Icon;
  std::string Fish1Desc;
  std::string Fish2Icon;
  std::string Fish2Desc;
  std::string Fish3Icon;
  std::string Fish3Desc;
  std::string Fish4Icon;
  std::string Fish4Desc;
  std::string Fish5Icon;
  std::string Fish5Desc;
  std::string Fish6Icon;
  std::string Fish6Desc;
  std::string Fish7Icon;
  std::string Fish7Desc;
  std::string Fish8Icon;
  std::string Fish8Desc;
  std::string SpecailDescLine1;
  std::string SpecailDescLine2;
  std::string SpecailDescLine3;
  std::string SpecailDescLine4;
  std::string SpecailDescLine5;
  std::string SpecailDescLine6;

  // The key is ShowID, so a GroundID cannot be used in its place to look up a row.
  int Key() const { return ShowID; }
  static const TableSchema<ZR_GroundShowConfig>& Schema();
};

class ZR_GroundShowConfigManager : public TableManager<ZR_GroundShowConfig, ZR_GroundShowConfigManager> {
 public:
  static constexpr const char* TABLE_NAME = "ZR_GroundShowConfig";
};
