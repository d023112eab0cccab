#pragma once
// The payment channel of a purchase. 1 and 2 pay in the embedded web view, 3 to 5 in the
// system browser (with an empty web view whose close starts the order check), 6 through
// Google Play billing; any other value goes like 1 and 2.

enum class EThirdPayType : int {
  WavePay = 1,
  CodaPay = 2,
  KBZPay = 3,
  BluePlanet = 4,
  OKDollar = 5,
  GooglePay = 6,
};
