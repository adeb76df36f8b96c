// The people of Dunholt. Numbers beyond a group's count start again at its first member.
#pragma once

#include "content/people/look.h"

namespace dunholt::people {

inline constexpr int kCustomerCount = 12;
inline constexpr int kCashierCount = 4;
inline constexpr int kThiefCount = 3;
inline constexpr int kWalkerCount = 8;
inline constexpr int kDancerCount = 3;

// From 1; women have the odd numbers. They also visit the cafe.
const Look& CustomerLook(int number);
// From 0, as the cashier table counts: a woman, a man, a woman, a man.
const Look& CashierLook(int id);
const Look& CleanerLook();
const Look& StockerLook();
const Look& GuardLook();
const Look& BuilderLook();
// These count from 1.
const Look& ThiefLook(int number);
const Look& WalkerLook(int number);
const Look& DancerLook(int number);

}  // namespace dunholt::people
