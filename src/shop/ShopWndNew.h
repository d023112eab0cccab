#pragma once
// The shop window. Only its sheets, which callers open it on, are here so far.

class ShopWndNew {
 public:
  enum class SheetType { Gift = 1, Gold = 2, Diamond = 3, Item = 4, Cannon = 5 };
};
