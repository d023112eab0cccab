#pragma once
// The tables of the classic room cases (apart from the kit: the ground rows and the web
// records each declare their own ground-type enumeration). Grounds 1 (nothing needed),
// 2 (cannon 10 and 1,234,567 of item 1), 3 (cannon 20), 4 (5,000 of item 2), 5 (nothing),
// 7 (cannon 30, VIP 1); bets 1000, 25000 and 1000000 for levels 10, 20 and 30; texts 601
// "Bet {0}" and 602 "Gold {0}".

#include <map>
#include <string>

namespace roomstest {

void LoadStandardTables(std::map<std::string, std::string>& tables);

}  // namespace roomstest
