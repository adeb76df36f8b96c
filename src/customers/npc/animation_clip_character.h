// The triggers of customers, cashiers and shoplifters. Each is the name of a clip.
#pragma once

#include "engine/core/enum_names.h"

namespace dunholt {

DUNHOLT_ENUM(AnimationClipCharacter, Idle_1, Idle_2, Walk_1, Walk_2, Walk_Hold_Bag, Cash_Start,
             Cash_Back, Waiting_Hold_Cart, Waiting_Phone, Waiting_Tired, Waiting_Custom_1,
             Waiting_Custom_2, Pick_Low_Fridge, Pick_High, Pick_Mid_1, Pick_Mid_Low, Pick_Bottom,
             Payment_Take_Back, Payment_Normal, Payment_Happy, Payment_Sad, Cashier_Hiring,
             Cashier_Working, Cashier_Rejected, Cashier_Walk, CV_Walk_Passive, CV_Walk_Normal,
             RunFirer, StartSmoke, Smoking, None, Pee, Scare);

// The reach for a compartment: into a freezer, or by the row, which counts down a shelf in columns
// of four.
constexpr AnimationClipCharacter PickClip(int idRow, bool isFreezer) {
  using enum AnimationClipCharacter;
  constexpr AnimationClipCharacter kByHeight[] = {Pick_High, Pick_Mid_1, Pick_Mid_Low, Pick_Bottom};
  if (isFreezer) return Pick_Low_Fridge;
  const int height = idRow % 4;
  return height < 0 ? Idle_1 : kByHeight[height];
}

}  // namespace dunholt
