// Things that people hold. The origin of each is where the hand grips it, so one goes straight
// under a hand: AddModel(person.rightHand, "Broom", people::BroomMesh()).
#pragma once

#include "engine/render/mesh.h"

namespace dunholt::people {

MeshPtr EmptyBasketMesh();
MeshPtr FullBasketMesh();
MeshPtr ShoppingBagMesh();
MeshPtr PhoneMesh();
// These two are centred on their origins and face +z.
MeshPtr BanknoteMesh();
MeshPtr BankCardMesh();

// Its bristles end this far below the grip.
inline constexpr float kBroomReach = 0.68f;
MeshPtr BroomMesh();
MeshPtr BatonMesh();
MeshPtr HammerMesh();
MeshPtr CupMesh();

}  // namespace dunholt::people
