/*
 * Keeps fixed tables of how the people of the game look and hands out one look for a role and a
 * number. Roles with several looks go through Member, which wraps the number round the table, so a
 * number past the end starts again at the first entry. The cleaner, stocker, guard and builder
 * have one look each and take no number. Customers, thieves, walkers and dancers count from 1,
 * cashiers from 0. The tables are const and callers get references into them, so a number gives
 * the same person each time, and the order of the entries decides who that is.
 */
#include "content/people/cast.h"

#include "content/art/palette.h"

namespace dunholt::people {
namespace {

using namespace palette;

// These names rest on the order of kHairColors: if the palette is reordered, each name silently
// means another colour. The palette needs at least six entries, since reading past its end in a
// constexpr does not compile. Skin tones have no such names, and the looks below pick them by
// index, 0 to 4.
constexpr Color kBlackHair = kHairColors[0];
constexpr Color kBrownHair = kHairColors[1];
constexpr Color kChestnutHair = kHairColors[2];
constexpr Color kBlondHair = kHairColors[3];
constexpr Color kGingerHair = kHairColors[4];
constexpr Color kGreyHair = kHairColors[5];

// clang-format off
const Look kCustomers[kCustomerCount] = {
    {.name = "Maud", .skin = kSkinTones[0], .hair = Hair::Bob, .hairColor = kGingerHair,
     .top = Top::Collar, .topColor = kYellow, .trimColor = kSnow, .sleeves = Sleeves::Short,
     .legs = Legs::Skirt, .legColor = kNavy, .shoeColor = kRed},
    {.name = "Theo", .isMale = true, .skin = kSkinTones[1], .hair = Hair::Quiff,
     .hairColor = kBrownHair, .top = Top::Jacket, .topColor = kBlue, .trimColor = kSnow,
     .legColor = kCharcoal, .shoeColor = kWalnut},
    {.name = "Amara", .skin = kSkinTones[4], .hair = Hair::Curls, .hairColor = kBlackHair,
     .top = Top::Plain, .topColor = kCoral, .sleeves = Sleeves::Short, .legColor = kCream,
     .shoeColor = kGold},
    {.name = "Walter", .isMale = true, .skin = kSkinTones[0], .build = 1.3f, .hair = Hair::Balding,
     .hairColor = kGreyHair, .beard = Beard::Moustache, .eyewear = Eyewear::Glasses,
     .top = Top::Jacket, .topColor = kOak, .trimColor = kCream, .legColor = kSlate,
     .shoeColor = kCocoa},
    {.name = "Edith", .skin = kSkinTones[0], .build = 1.18f, .hair = Hair::Bun,
     .hairColor = kGreyHair, .eyewear = Eyewear::Glasses, .top = Top::Jacket, .topColor = kLilac,
     .trimColor = kSnow, .legs = Legs::Skirt, .legColor = kPurple, .shoeColor = kCocoa},
    {.name = "Kofi", .isMale = true, .skin = kSkinTones[4], .hair = Hair::Short,
     .hairColor = kBlackHair, .hat = Hat::Cap, .hatColor = kRed, .top = Top::Hoodie,
     .topColor = kGold, .trimColor = kSnow, .legColor = kNavy, .shoeColor = kSnow},
    {.name = "Mei", .skin = kSkinTones[1], .hair = Hair::Long, .hairColor = kBlackHair,
     .top = Top::Stripes, .topColor = kSnow, .trimColor = kRed, .legColor = kBlue,
     .shoeColor = kRed},
    {.name = "Anders", .isMale = true, .skin = kSkinTones[0], .build = 1.15f, .hair = Hair::Short,
     .hairColor = kGingerHair, .beard = Beard::Full, .hat = Hat::Beanie, .hatColor = kForest,
     .top = Top::Collar, .topColor = kBrick, .trimColor = kCream, .legColor = kNavy,
     .shoeColor = kWalnut},
    {.name = "Rosa", .skin = kSkinTones[2], .build = 1.1f, .hair = Hair::Long,
     .hairColor = kBrownHair, .hat = Hat::SunHat, .hatColor = kSand, .top = Top::Collar,
     .topColor = kGreen, .trimColor = kSnow, .sleeves = Sleeves::Short, .legs = Legs::Skirt,
     .legColor = kGreen, .shoeColor = kCream},
    {.name = "Ravi", .isMale = true, .skin = kSkinTones[3], .hair = Hair::Parted,
     .hairColor = kBlackHair, .eyewear = Eyewear::Glasses, .top = Top::Suit, .topColor = kNavy,
     .trimColor = kRed, .legColor = kNavy, .shoeColor = kCocoa},
    {.name = "Tilly", .skin = kSkinTones[1], .hair = Hair::Pigtails, .hairColor = kBlondHair,
     .top = Top::Overalls, .topColor = kPink, .sleeves = Sleeves::Short, .legs = Legs::Shorts,
     .legColor = kBlue, .shoeColor = kYellow},
    {.name = "Mateo", .isMale = true, .skin = kSkinTones[2], .build = 1.08f, .hair = Hair::Parted,
     .hairColor = kChestnutHair, .top = Top::Stripes, .topColor = kOrange, .trimColor = kCream,
     .sleeves = Sleeves::Short, .legs = Legs::Shorts, .legColor = kForest, .shoeColor = kBlue}};

// The four share a uniform: a mint apron with brand trim, short sleeves and charcoal legs. It is
// repeated in each entry and not kept in one place, so a change of uniform has to be made four
// times. As in the other tables, the fields must follow the order in which Look declares them, and
// a field left out keeps its default.
const Look kCashiers[kCashierCount] = {
    {.name = "Hazel", .skin = kSkinTones[1], .hair = Hair::Bun, .hairColor = kChestnutHair,
     .top = Top::Apron, .topColor = kMint, .trimColor = kBrand, .sleeves = Sleeves::Short,
     .legColor = kCharcoal, .shoeColor = kCocoa},
    {.name = "Owen", .isMale = true, .skin = kSkinTones[0], .hair = Hair::Quiff,
     .hairColor = kBlondHair, .eyewear = Eyewear::Glasses, .top = Top::Apron, .topColor = kMint,
     .trimColor = kBrand, .sleeves = Sleeves::Short, .legColor = kCharcoal, .shoeColor = kCocoa},
    {.name = "Nia", .skin = kSkinTones[3], .hair = Hair::Ponytail, .hairColor = kBlackHair,
     .hat = Hat::Cap, .hatColor = kBrand, .top = Top::Apron, .topColor = kMint,
     .trimColor = kBrand, .sleeves = Sleeves::Short, .legColor = kCharcoal, .shoeColor = kAccent},
    {.name = "Sam", .isMale = true, .skin = kSkinTones[2], .build = 1.1f, .hair = Hair::Parted,
     .hairColor = kBrownHair, .top = Top::Apron, .topColor = kMint, .trimColor = kBrand,
     .sleeves = Sleeves::Short, .legColor = kCharcoal, .shoeColor = kAccent}};

// She wears an apron as the cashiers do, so its colours, sky and cream against mint and brand,
// tell the two roles apart. The headband in the accent colour and the yellow gloves add to that.
const Look kCleaner =
    {.name = "Cleaner", .skin = kSkinTones[2], .build = 1.22f, .hair = Hair::Bun,
     .hairColor = kBrownHair, .hat = Hat::Headband, .hatColor = kAccent, .top = Top::Apron,
     .topColor = kSky, .trimColor = kCream, .sleeves = Sleeves::Short, .legColor = kBlue,
     .shoeColor = kSnow, .gloves = kYellow};

// No trimColor is given, as in the other looks here with Top::Overalls or Top::Plain, so it stays
// at its default. Every other kind of top in these tables names one.
const Look kStocker =
    {.name = "Stocker", .isMale = true, .skin = kSkinTones[1], .build = 1.08f, .hair = Hair::Short,
     .hairColor = kChestnutHair, .hat = Hat::Cap, .hatColor = kAccent, .top = Top::Overalls,
     .topColor = kCream, .sleeves = Sleeves::Short, .legColor = kBrand, .shoeColor = kWalnut,
     .gloves = kSand};

// No other look here uses the peaked cap or the uniform top, so these two mark the guard. Navy is
// used for hat, trim and legs alike, and should change in all three together.
const Look kGuard =
    {.name = "Guard", .isMale = true, .skin = kSkinTones[3], .build = 1.25f, .hair = Hair::Short,
     .hairColor = kBlackHair, .beard = Beard::Moustache, .hat = Hat::PeakedCap, .hatColor = kNavy,
     .top = Top::Uniform, .topColor = kSky, .trimColor = kNavy, .sleeves = Sleeves::Short,
     .legColor = kNavy, .shoeColor = kInk};

// The hard hat and the safety vest belong to this look alone. The vest takes two colours, navy as
// topColor and orange as trimColor.
const Look kBuilder =
    {.name = "Builder", .isMale = true, .skin = kSkinTones[1], .build = 1.25f, .hair = Hair::Short,
     .hairColor = kBrownHair, .beard = Beard::Full, .hat = Hat::HardHat, .hatColor = kYellow,
     .top = Top::SafetyVest, .topColor = kNavy, .trimColor = kOrange, .legColor = kBlue,
     .shoeColor = kOak, .gloves = kSand};

// Each thief has covered eyes and a dark hat. The mask is worn by Burglar and Magpie alone, but
// Prowler's shades are also worn by Tourist and Disco, so eyewear by itself does not tell a thief
// from the rest. If the count in the header exceeds the entries, the remaining looks are filled
// with defaults without an error, while a smaller count does not compile.
const Look kThieves[kThiefCount] = {
    {.name = "Burglar", .isMale = true, .skin = kSkinTones[0], .hair = Hair::Short,
     .hairColor = kBrownHair, .eyewear = Eyewear::Mask, .hat = Hat::Beanie, .hatColor = kInk,
     .top = Top::Stripes, .topColor = kSnow, .trimColor = kInk, .legColor = kInk,
     .shoeColor = kCharcoal, .gloves = kInk},
    {.name = "Prowler", .isMale = true, .skin = kSkinTones[2], .build = 1.15f, .hair = Hair::Short,
     .hairColor = kBlackHair, .eyewear = Eyewear::Shades, .hat = Hat::Cap, .hatColor = kInk,
     .top = Top::Hoodie, .topColor = kCharcoal, .trimColor = kSilver, .legColor = kInk,
     .shoeColor = kRed},
    {.name = "Magpie", .skin = kSkinTones[1], .hair = Hair::Ponytail, .hairColor = kGingerHair,
     .eyewear = Eyewear::Mask, .hat = Hat::Beanie, .hatColor = kCharcoal, .top = Top::Stripes,
     .topColor = kSilver, .trimColor = kInk, .legColor = kCharcoal, .shoeColor = kInk,
     .gloves = kInk}};

// An entry's place is its number less one, so new walkers are best added at the end: one put in
// the middle shifts the number of each that follows. The header's count must grow with the table.
const Look kWalkers[kWalkerCount] = {
    {.name = "Jogger", .skin = kSkinTones[2], .hair = Hair::Ponytail, .hairColor = kBrownHair,
     .hat = Hat::Headband, .hatColor = kSnow, .top = Top::Plain, .topColor = kPink,
     .sleeves = Sleeves::Short, .legs = Legs::Shorts, .legColor = kCharcoal, .shoeColor = kMint},
    {.name = "Banker", .isMale = true, .skin = kSkinTones[0], .build = 1.12f, .hair = Hair::Parted,
     .hairColor = kGreyHair, .top = Top::Suit, .topColor = kSlate, .trimColor = kGold,
     .legColor = kSlate, .shoeColor = kInk},
    {.name = "Painter", .skin = kSkinTones[0], .hair = Hair::Bob, .hairColor = kBlackHair,
     .eyewear = Eyewear::Glasses, .hat = Hat::Beanie, .hatColor = kRed, .top = Top::Stripes,
     .topColor = kCream, .trimColor = kNavy, .legColor = kNavy, .shoeColor = kGold},
    {.name = "Angler", .isMale = true, .skin = kSkinTones[1], .build = 1.25f, .hair = Hair::Short,
     .hairColor = kGreyHair, .beard = Beard::Full, .hat = Hat::SunHat, .hatColor = kLime,
     .top = Top::Overalls, .topColor = kCream, .legColor = kForest, .shoeColor = kYellow},
    {.name = "Student", .skin = kSkinTones[3], .hair = Hair::Pigtails, .hairColor = kBlackHair,
     .top = Top::Hoodie, .topColor = kPurple, .trimColor = kSnow, .legs = Legs::Skirt,
     .legColor = kCharcoal, .shoeColor = kSnow},
    {.name = "Tourist", .isMale = true, .skin = kSkinTones[1], .build = 1.2f, .hair = Hair::Short,
     .hairColor = kBlondHair, .eyewear = Eyewear::Shades, .hat = Hat::Cap, .hatColor = kSnow,
     .top = Top::Collar, .topColor = kCoral, .trimColor = kSnow, .sleeves = Sleeves::Short,
     .legs = Legs::Shorts, .legColor = kSand, .shoeColor = kWalnut},
    {.name = "Florist", .skin = kSkinTones[0], .hair = Hair::Long, .hairColor = kBlondHair,
     .top = Top::Jacket, .topColor = kSky, .trimColor = kSnow, .legs = Legs::Skirt,
     .legColor = kCoral, .shoeColor = kSnow},
    {.name = "Teacher", .isMale = true, .skin = kSkinTones[4], .hair = Hair::Curls,
     .hairColor = kBlackHair, .beard = Beard::Moustache, .top = Top::Jacket, .topColor = kWine,
     .trimColor = kCream, .legColor = kSand, .shoeColor = kCocoa}};

// Hat, eyewear and beard are optional in these tables: Disco has shades and no hat, the other two
// a hat and bare eyes.
const Look kDancers[kDancerCount] = {
    {.name = "Disco", .isMale = true, .skin = kSkinTones[4], .hair = Hair::Curls,
     .hairColor = kBlackHair, .eyewear = Eyewear::Shades, .top = Top::Jacket, .topColor = kSnow,
     .trimColor = kPurple, .legColor = kSnow, .shoeColor = kGold},
    {.name = "Pop", .skin = kSkinTones[1], .hair = Hair::Pigtails, .hairColor = kGingerHair,
     .hat = Hat::Headband, .hatColor = kYellow, .top = Top::Plain, .topColor = kLime,
     .sleeves = Sleeves::Short, .legs = Legs::Skirt, .legColor = kPurple, .shoeColor = kPink},
    {.name = "Groove", .skin = kSkinTones[3], .hair = Hair::Long, .hairColor = kBrownHair,
     .hat = Hat::Cap, .hatColor = kSky, .top = Top::Hoodie, .topColor = kAccent,
     .trimColor = kSnow, .legs = Legs::Shorts, .legColor = kNavy, .shoeColor = kSnow}};
// clang-format on

template <int Count>
const Look& Member(const Look (&group)[Count], int index) {
  // In C++ the remainder keeps the sign of the dividend, so a single % could give a negative
  // index. Adding Count and taking the remainder again brings it into 0 to Count - 1. With 12
  // entries, index -1 gives -1 + 12 = 11, the last, and index 12 gives 0 + 12 = 12, then 0, the
  // first. Count is deduced from the array itself, so it cannot disagree with the table's size.
  return group[(index % Count + Count) % Count];
}

}  // namespace

// Numbers start at 1, hence the subtraction. Customer 1 is Maud, 12 is Mateo and 13 is Maud again;
// 30 gives 29 % 12 = 5, which is Kofi. Zero is accepted too and wraps back to Mateo.
const Look& CustomerLook(int number) { return Member(kCustomers, number - 1); }
// Unlike the numbers of the other groups, the id starts at 0 and is used as it is: 0 is Hazel, 3
// is Sam and 4 is Hazel again. Subtracting one here would give each cashier the look of the one
// before.
const Look& CashierLook(int id) { return Member(kCashiers, id); }
// With a single look there is nothing to pick, so this and the next three return the same object
// at each call.
const Look& CleanerLook() { return kCleaner; }
const Look& StockerLook() { return kStocker; }
const Look& GuardLook() { return kGuard; }
const Look& BuilderLook() { return kBuilder; }
// Counts from 1: thief 1 is Burglar, 3 is Magpie and 4 is Burglar again.
const Look& ThiefLook(int number) { return Member(kThieves, number - 1); }
// Counts from 1 over eight looks, so 8 is Teacher and 9 starts again with Jogger.
const Look& WalkerLook(int number) { return Member(kWalkers, number - 1); }
// Counts from 1 over three looks: 2 is Pop, and 5 gives 4 % 3 = 1, which is Pop again.
const Look& DancerLook(int number) { return Member(kDancers, number - 1); }

}  // namespace dunholt::people
