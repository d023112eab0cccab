#pragma once
// The kinds of goods a cash payment buys; the kind selects the table that gives a
// purchase's pay id.

enum class ECashPay : int {
  Diamond = 1,
  GiftShop = 2,
  CannonShop = 3,
  ChargeGift = 4,
  EasyUpGift = 5,
  MonthCard = 6,
  ColorBoxGift = 7,
  RoughBoxGift = 8,
  GemStoneBoxGift = 9,
  MagicHuntBoxGift = 10,
  Gold = 11,
  NoviceTaskGift = 12,
  DailyGift = 13,
  MatchTicket = 14,
  Color_A_BoxGift = 15,
};
