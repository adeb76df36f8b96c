// The models of a checkout counter and of the money that crosses it. A counter runs along x, with
// its customers on the +z side.
#pragma once

#include "customers/checkout/change.h"
#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace dunholt::counter {

inline constexpr float kTop = 0.97f;
inline constexpr Vec3 kSize{2.3f, kTop, 0.8f};

// The middle of the belt's surface, and its length and width.
inline constexpr Vec3 kBelt{-0.69f, kTop + 0.012f, -0.03f};
inline constexpr Vec2 kBeltSize{0.86f, 0.56f};
inline constexpr Vec3 kTray{-0.06f, kTop + 0.008f, 0.2f};
inline constexpr Vec3 kBag{0.86f, kTop - 0.12f, -0.13f};
inline constexpr Vec3 kJar{0.87f, kTop, 0.27f};

// A flat part that faces the cashier: its middle, and how far it leans back.
struct Facing {
  Vec3 position;
  float lean;

  // Its own +z points at the cashier.
  Vec3 Euler() const { return {-lean, 180, 0}; }
};
inline constexpr Facing kScreen{{0.33f, kTop + 0.37f, 0.12f}, 12};
inline constexpr Vec2 kScreenSize{0.54f, 0.36f};
inline constexpr Facing kTerminal{{0.3f, kTop + 0.075f, -0.2f}, 58};
// From the terminal's middle.
inline constexpr Vec3 kTerminalDisplay{0, 0.075f, 0.002f};
inline constexpr Vec2 kTerminalDisplaySize{0.14f, 0.056f};
inline constexpr Vec3 kCardSlot{0, 0.16f, -0.018f};

inline constexpr int kJarLevels = 6;
inline constexpr float kJarHeight = 0.2f;

MeshPtr BodyMesh();
MeshPtr JarMesh();
// What is in the jar; 0 is a lone coin.
MeshPtr JarFillMesh(int level);

// The drawer's buttons share the colours and the captions of the pieces.
Color ColorOf(CashItemType type);
std::string CaptionOf(CashItemType type);
// 1 for the largest coin.
float CoinScale(CashItemType type);
// They lie flat.
MeshPtr PieceMesh(CashItemType type, float scale = 1);

}  // namespace dunholt::counter
