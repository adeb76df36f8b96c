// The colours, sizes and pictures that every screen shares.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/sprite.h"

namespace dunholt::kit {

namespace theme {

// Surfaces, from the back to the front.
inline constexpr Color kBackdrop = Color::Hex(0x1B2430, 0.62f);
inline constexpr Color kCream = Color::Hex(0xFFF5E0);
inline constexpr Color kWell = Color::Hex(0xF2E1BF);
inline constexpr Color kPaper = Color::Hex(0xFFFDF8);
inline constexpr Color kRule = Color::Hex(0xE3CDA2);
// Behind what floats over the 3D view.
inline constexpr Color kSmoke = Color::Hex(0x22303C, 0.72f);

// Text.
inline constexpr Color kInk = Color::Hex(0x523A28);
inline constexpr Color kSoftInk = Color::Hex(0x8A7057);
inline constexpr Color kGoodInk = Color::Hex(0x2E8B3E);
inline constexpr Color kBadInk = Color::Hex(0xD23F38);

// Title bands, buttons and bars.
inline constexpr Color kTeal = Color::Hex(0x2BA390);
inline constexpr Color kGreen = Color::Hex(0x55B545);
inline constexpr Color kAmber = Color::Hex(0xF59E23);
inline constexpr Color kRed = Color::Hex(0xE8574C);
inline constexpr Color kBlue = Color::Hex(0x4397DF);
inline constexpr Color kPurple = Color::Hex(0x9468CF);
inline constexpr Color kGold = Color::Hex(0xFFCB3D);
inline constexpr Color kSand = Color::Hex(0xF3DFB6);

inline constexpr float kSmallestText = 18;
inline constexpr float kSmallestTarget = 56;
inline constexpr float kGap = 12;

}  // namespace theme

// Each is also the sprite "Icons/<name>".
// clang-format off
enum class Icon {
  Cash, Mcoin, Ticket, Xp, Star, StarEmpty, Ad, NoAds, Lock, Hand, Heart, Clock, Gift, Crown,
  // These are white, to be tinted.
  Close, Tick, Plus, Minus, Left, Right, Up, Down, Back, Play, Menu, Gear, Info, Question, Alert,
  Cart, Trash, TurnLeft, TurnRight, Move, Pencil, Pointer, Sparkle, Rays, Glow, Ring, Tail,
};
// clang-format on

enum class Currency { Cash, Mcoin, Ticket };

// A picture, from whatever names one.
struct Art {
  Art() = default;
  Art(Sprite picture) : sprite(std::move(picture)) {}
  Art(Icon icon);
  Art(Currency currency);

  Sprite sprite;
};

inline Sprite Emoji(std::string_view emoji) { return Sprite::Emoji(emoji); }

}  // namespace dunholt::kit
