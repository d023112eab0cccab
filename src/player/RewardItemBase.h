#pragma once
// One reward (item type, amount, bind flag): the record the HTTP replies carry.

#include "net/web/RewardItemBase.h"
