#pragma once
// The pay id behind an order of a kind (1 diamonds ... 15 colour gifts A), through that kind's
// table row (the month card has one row only, the novice-task gift a fixed id); nothing for
// an unknown kind or a missing row. Kept free of the table headers, whose pay-type names clash
// with the payment flow's.

#include <optional>

std::optional<int> CashPayRowPayID(int cashPay, int shopID);
