// Every clip that a person can play. All people share them.
//
// Gaits follow the ground that the person really covers and settle when they stop, so nobody needs
// to set a speed: Walk, Walk_1, Walk_2 (sulking), Walk_Hold_Bag, Cashier_Walk, CV_Walk_Normal,
// CV_Walk_Passive, Run, RunFirer, and with a box Carry and Stuff.
// Loops: Idle, Idle_1, Idle_2, Boring, None, CarryIdle, Waiting_Hold_Cart, Waiting_Phone,
// Waiting_Tired, Waiting_Custom_1, Waiting_Custom_2, Cashier_Working, Cashier_Hiring, Cleaning,
// Hammering, Smoking, Scare, Pee, Stand_Talk, and on a seat Sit (with a cup) and Sit_Talk.
// Once, then back to standing: the five Pick_ clips (1.2 s), Cash_Back, Payment_Take_Back,
// Payment_Normal, Payment_Happy, Payment_Sad, Cashier_Rejected, Kick, Slash, Wave, and Dance_1 to
// Dance_3 (12 s). Cash_Start holds its last pose and StartSmoke goes on to Smoking.
//
// Events: PickItemInHand and DropItemInBag (picks), PaymentTakeBack (0.75 s into its clip),
// WaitingAnimSwitch (at the end of each Waiting_ loop), ActivePhone and InactivePhone
// (Waiting_Phone), ChangeAnimation (at the end of Idle, Idle_2 and Boring).
#pragma once

#include <memory>

#include "engine/motion/animation_clip.h"

namespace dunholt::people {

// A sitter's origin is on the floor under the middle of a seat this high.
inline constexpr float kSeatHeight = 0.45f;

std::shared_ptr<const Rig> PersonRig();

}  // namespace dunholt::people
