// The one warm palette that every model is painted from. Shade with Darker and Lighter.
#pragma once

#include "engine/core/color.h"

namespace dunholt::palette {

// Neutrals, light to dark.
inline constexpr Color kSnow = Color::Hex(0xFFFCF5);
// Being inline, each colour is one object for the whole program, however many files include this
// header.
inline constexpr Color kCream = Color::Hex(0xFBF0D9);
inline constexpr Color kSand = Color::Hex(0xEBD5A7);
inline constexpr Color kStone = Color::Hex(0xCFC6B6);
// Silver and steel lean to blue, stone to yellow: in C9D1D6 the last pair is the highest, in
// CFC6B6 the first.
inline constexpr Color kSilver = Color::Hex(0xC9D1D6);
inline constexpr Color kSteel = Color::Hex(0x93A0AB);
inline constexpr Color kSlate = Color::Hex(0x616D7C);
inline constexpr Color kCharcoal = Color::Hex(0x3F4550);
// The darkest neutral, used for cords and small dark details such as the teddy bear's eyes.
inline constexpr Color kInk = Color::Hex(0x2A2730);

// The shop's own colours: walls, uniforms, fixtures and signs.
inline constexpr Color kBrand = Color::Hex(0x2F9C8B);
// The dark and light brand shades are written out, not derived from kBrand, so a change to that
// one must be carried over here by hand.
inline constexpr Color kBrandDark = Color::Hex(0x1F6F68);
inline constexpr Color kBrandLight = Color::Hex(0xB5E2D2);
inline constexpr Color kAccent = Color::Hex(0xF0764F);

// Hues.
inline constexpr Color kRed = Color::Hex(0xDE4B43);
inline constexpr Color kWine = Color::Hex(0x9C3548);
inline constexpr Color kCoral = Color::Hex(0xF58A73);
inline constexpr Color kPink = Color::Hex(0xF5A9B8);
inline constexpr Color kPeach = Color::Hex(0xFAC9A0);
inline constexpr Color kOrange = Color::Hex(0xF59638);
inline constexpr Color kGold = Color::Hex(0xE9B53F);
inline constexpr Color kYellow = Color::Hex(0xFBD55B);
inline constexpr Color kButter = Color::Hex(0xFCE9A8);
inline constexpr Color kLime = Color::Hex(0xB2D461);
inline constexpr Color kGreen = Color::Hex(0x5BB35F);
inline constexpr Color kForest = Color::Hex(0x38805A);
inline constexpr Color kMint = Color::Hex(0xA5DFC3);
inline constexpr Color kIce = Color::Hex(0xD8F0F5);
inline constexpr Color kSky = Color::Hex(0x8CCBEB);
inline constexpr Color kBlue = Color::Hex(0x4A8FD4);
inline constexpr Color kNavy = Color::Hex(0x33497A);
inline constexpr Color kLilac = Color::Hex(0xC3B0E3);
inline constexpr Color kPurple = Color::Hex(0x8760B0);

// Materials.
inline constexpr Color kPine = Color::Hex(0xE6BE85);
// The browns from pine to cocoa run from light to dark. Pine darkened by 0.35 also makes the face
// of the chalkboards.
inline constexpr Color kOak = Color::Hex(0xC58F57);
inline constexpr Color kWalnut = Color::Hex(0x85573A);
inline constexpr Color kCocoa = Color::Hex(0x573829);
inline constexpr Color kCardboard = Color::Hex(0xD6A56B);
inline constexpr Color kBrick = Color::Hex(0xC4664C);
inline constexpr Color kTerracotta = Color::Hex(0xDA7F55);
inline constexpr Color kConcrete = Color::Hex(0xBDB8AE);
inline constexpr Color kAsphalt = Color::Hex(0x6E717C);
inline constexpr Color kGrass = Color::Hex(0x8FC465);
inline constexpr Color kLeaf = Color::Hex(0x68AE58);
inline constexpr Color kSoil = Color::Hex(0x9A7350);
inline constexpr Color kWater = Color::Hex(0x4FB4CF);
// The one colour here with a second value, its low opacity. Models put things inside glass spheres
// and rely on their showing through.
inline constexpr Color kGlass = Color::Hex(0xC4E8F2, 0.22f);
// The lamp models wrap this in Unlit, so their bulbs keep the full colour in shadow too.
inline constexpr Color kLampLight = Color::Hex(0xFFE7A8);

// People.
inline constexpr Color kSkinTones[] = {Color::Hex(0xFBD7BA), Color::Hex(0xF1BF96),
                                       Color::Hex(0xD99E70), Color::Hex(0xAE7550),
                                       Color::Hex(0x7F5238)};
// The sizes of both lists follow from their entries, so pick with std::size and not a fixed
// number. Add new colours at the end, so that an index already in use keeps its colour.
inline constexpr Color kHairColors[] = {Color::Hex(0x33292B), Color::Hex(0x5E3D2A),
                                        Color::Hex(0x9A6236), Color::Hex(0xE3BA62),
                                        Color::Hex(0xC65F33), Color::Hex(0xD5D2CE)};

}  // namespace dunholt::palette
