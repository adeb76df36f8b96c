// The sound effects. Every clip is made equally loud; the list at the end sets the mix, keeping
// what is heard all day (steps, clicks) behind what is an event. Chimes keep to C, D, E, G and A,
// which suit every tune.
#include <algorithm>

#include "content/sounds/sounds.h"
#include "content/sounds/timbres.h"

namespace dunholt::sounds {
namespace {

using namespace synth;

// Notes one after another.
void AddRun(Mix& mix, float at, float gap, const Timbre& timbre,
            std::initializer_list<std::string_view> notes, float level = 1, float seconds = 0) {
  // The gap runs from start to start, not from end to start. A gap of 0 therefore stacks the notes
  // into a chord, 0.005 strums them, and notes longer than the gap ring into one another.
  for (const std::string_view note : notes) {
    mix.Add(at, Note(timbre, note, seconds), level);
    at += gap;
  }
}

// At 15 ms this is too short to be heard as a pitch; the frequency only makes it duller or
// brighter.
Samples Click(float hertz) { return Noise({0.015f, hertz, 1.5f}); }
Samples Knock(float hertz) { return Tone(kWood, hertz, 0.14f); }
// The pitch drops as it sounds, which makes it a blow rather than a note: Thump(210) falls from
// 294 through 210 to 189 Hz.
Samples Thump(float hertz) { return Tone(kThud, {hertz * 1.4f, hertz, hertz * 0.9f}, 0.16f); }
Samples Clink(float hertz) { return Tone(kCoinMetal, hertz, 0.22f); }
// It swells from silence and returns to it, so it has no hard edge. Where a recipe uses two, the
// second is given another seed, so that the same noise is not heard twice.
Samples Swish(float seconds, const Contour& hertz, unsigned seed = 1) {
  return Noise({seconds, hertz, 1.2f, {0, 0.6f, 1, 0.4f, 0}, seed});
}

// Screens and buttons. A variant is 0, 1, 2 ... for an effect that has several clips.

void ButtonPop(Mix& mix, int) { mix.Add(0, Tone(kDrop, {480, 700, 760}, 0.08f)); }

void KeypadKey(Mix& mix, int) {
  mix.Add(0, Click(1800), 0.5f).Add(0, Note(kBeep, "A5", 0.04f));
  mix.Add(0, Note(kBeep, "E6", 0.04f), 0.4f);
}

void SliderTick(Mix& mix, int) { mix.Add(0, Tone(kDrop, {1900, 1650}, 0.03f)); }

void LevelFanfare(Mix& mix, int) {
  AddRun(mix, 0, 0.11f, kHorn, {"G4", "C5", "E5"}, 0.8f, 0.08f);
  // The fanfare keeps to a grid of 0.11 seconds. The run takes 0, 0.11 and 0.22, these two notes
  // fall on 0.33 and 0.55, and the chord lands on 0.66; moving one of them alone breaks the
  // rhythm.
  mix.Add(0.33f, Note(kHorn, "G5", 0.17f)).Add(0.55f, Note(kHorn, "E5", 0.08f), 0.8f);
  // Four horns sound practically at once, 5 ms apart, so each is held to 0.42 to keep the chord
  // from swamping the notes before it.
  AddRun(mix, 0.66f, 0.005f, kHorn, {"C4", "E5", "G5", "C6"}, 0.42f, 0.55f);
  AddRun(mix, 0.66f, 0.07f, kChime, {"C6", "E6", "G6", "C7"}, 0.3f);
  mix.Room(0.3f, 1.1f);
}

void Unlocking(Mix& mix, int) {
  mix.Add(0, Knock(900), 0.8f).Add(0, Click(2600), 0.4f).Add(0.08f, Knock(620));
  AddRun(mix, 0.2f, 0.1f, kChime, {"A5", "D6", "A6"}, 0.7f);
  mix.Room(0.3f);
}

void EveningChime(Mix& mix, int) {
  AddRun(mix, 0, 0.24f, kVibes, {"G5", "E5", "D5"}, 0.9f, 0.4f);
  // Here the chord is rolled, its last note entering at 0.865, and each note is long enough to
  // ring on under the others.
  AddRun(mix, 0.76f, 0.035f, kVibes, {"C4", "G4", "E4", "C5"}, 0.5f, 1);
  mix.Room(0.35f, 1.4f);
}

// Money.

void NoteFlick(Mix& mix, int variant) {
  // Each variant has noise of its own, so that they differ in more than pitch.
  const unsigned seed = variant + 1;
  mix.Add(0, Noise({0.1f, {1500, 3000}, 1.4f, {0.2f, 1, 0.5f, 0}, seed}));
  // The variants start at 880, 940 and 1000 Hz but all rise to the same 1320.
  mix.Add(0.05f, Tone(kDrop, {880.f + 60 * variant, 1320}, 0.06f), 0.35f);
}

void CoinDrop(Mix& mix, int variant) {
  // Gives 2350, 2580 and 2810 Hz for the three variants.
  const float hertz = 2350 + 230 * variant;
  // The coin bounces to rest: the clinks come at 0, 0.07 and 0.115, ever closer, and each has half
  // the level of the one before.
  mix.Add(0, Clink(hertz)).Add(0.07f, Clink(hertz * 1.03f), 0.5f);
  mix.Add(0.115f, Clink(hertz), 0.25f).Add(0, Knock(520), 0.25f);
}

void CoinCollected(Mix& mix, int) {
  mix.Add(0, Note(kChime, "D6", 0.04f), 0.6f).Add(0.05f, Note(kChime, "A6")).Room(0.12f, 0.4f);
}

void NotesTaken(Mix& mix, int) {
  for (unsigned leaf = 0; leaf < 4; ++leaf) {
    // The leaves follow every 60 ms but last 80, so they overlap into one riffle, and it brightens
    // from 1700 to 2600 Hz. Each leaf has its own seed.
    mix.Add(0.06f * leaf, Noise({0.08f, 1700.f + 300 * leaf, 1.1f, {0.3f, 1, 0.3f, 0}, leaf + 1}));
  }
  mix.Add(0.25f, Thump(210), 0.7f).Add(0.27f, Clink(2900), 0.2f).Add(0.31f, Clink(2500), 0.15f);
}

void ScannerBeep(Mix& mix, int) { mix.Add(0, Note(kBeep, "A6", 0.09f)).Room(0.08f, 0.3f); }

void TillRings(Mix& mix, int) {
  // The four clicks are 25 ms apart and 15 long, which leaves a gap between them, so that they are
  // heard as a ratchet and not as a buzz.
  mix.Add(0, Knock(380), 0.9f).Repeat(0, 0.025f, 4, Click(2000), 0.45f, 0.85f);
  mix.Add(0.12f, Note(kBrassBell, "G6"), 0.6f).Add(0.125f, Note(kBrassBell, "C7"), 0.4f);
  mix.Add(0.2f, Clink(3100), 0.15f).Add(0.26f, Clink(2700), 0.1f).Room(0.2f, 0.7f);
}

// The shop.

void SignTurned(Mix& mix, int) {
  // The sign swings to a stop: its knocks come at 0.11, 0.19 and 0.24, closer and weaker each
  // time.
  mix.Add(0, Swish(0.13f, {600, 1500}), 0.35f).Add(0.11f, Knock(440)).Add(0.19f, Knock(470), 0.45f);
  mix.Add(0.24f, Knock(490), 0.18f).Room(0.15f, 0.4f);
}

void DoorChime(Mix& mix, int) {
  // The second note enters at 0.3 while the first, half a second long, still sounds.
  mix.Add(0, Note(kVibes, "E5", 0.5f)).Add(0.3f, Note(kVibes, "C5", 0.6f), 0.9f).Room(0.3f, 1.1f);
}

void CounterBell(Mix& mix, int) {
  mix.Add(0, Note(kBrassBell, "E6")).Add(0, Click(3000), 0.3f).Room(0.15f, 0.6f);
}

void VanHorn(Mix& mix, int) {
  // With a gap of 0 both notes of the horn start together. The first toot lasts 0.09, so about a
  // tenth of a second is quiet before the next.
  AddRun(mix, 0, 0, kHorn, {"E4", "G4"}, 1, 0.09f);
  AddRun(mix, 0.19f, 0, kHorn, {"E4", "G4"}, 1, 0.22f);
  mix.Room(0.3f, 0.7f);
}

void ShelfRebuilt(Mix& mix, int) {
  // The blows climb through 330, 385 and 440 Hz at 0, 0.11 and 0.22. The run starts at 0.34, close
  // to where a fourth blow would fall, so that it carries on their beat.
  for (int blow = 0; blow < 3; ++blow) mix.Add(0.11f * blow, Knock(330 + 55 * blow), 1.3f);
  AddRun(mix, 0.34f, 0.055f, kMarimba, {"C5", "E5", "G5", "A5", "C6"}, 0.5f);
  mix.Add(0.62f, Note(kChime, "E6"), 0.5f).Room(0.25f);
}

void Sweeping(Mix& mix, int) {
  // One stroke out and one back: the first glides up and the second down, starting just before the
  // first has ended. The chimes wait until both are over at 0.42.
  mix.Add(0, Swish(0.22f, {1200, 2600})).Add(0.2f, Swish(0.22f, {2400, 1300}, 2));
  AddRun(mix, 0.42f, 0.06f, kChime, {"E6", "G6", "A6", "D7"}, 0.22f);
  mix.Room(0.25f);
}

// Hands and feet.

void Step(Mix& mix, int variant) {
  const unsigned seed = variant + 1;
  // A footfall has two contacts, this one and a lighter, brighter one 45 ms later. The thump moves
  // by 13 Hz a variant, from 150 to 189 over the four, enough to keep a walk from sounding
  // mechanical.
  mix.Add(0, Thump(150 + 13 * variant), 0.7f).Add(0, Noise({0.07f, 650.f + 70 * variant, 1}), 0.6f);
  mix.Add(0.045f, Noise({0.07f, {1300, 900}, 1, {0, 1, 0.3f, 0}, seed}), 0.25f);
}

void Lifting(Mix& mix, int) {
  mix.Add(0, Swish(0.13f, {500, 1400}), 0.45f).Add(0.01f, Tone(kDrop, {220, 300, 480}, 0.13f));
}

void Throwing(Mix& mix, int) {
  mix.Add(0, Noise({0.3f, {700, 1500, 900, 400}, 2, {0, 1, 0.7f, 0.2f, 0}}));
}

void BoxFlaps(Mix& mix, int) {
  mix.Add(0, Swish(0.12f, {900, 1700}), 0.55f).Add(0.09f, Thump(240)).Add(0.09f, Click(1100), 0.5f);
  mix.Add(0.12f, Swish(0.1f, {1100, 1900}, 2), 0.4f).Add(0.2f, Thump(280), 0.8f);
  mix.Add(0.2f, Click(1300), 0.4f);
}

void SettingDown(Mix& mix, int variant) {
  // Indexed by the variant without a check, so "Item_placed" in the list below may not ask for
  // more variants than there are notes here.
  constexpr std::string_view kNotes[] = {"D4", "E4", "G4"};
  mix.Add(0, Note(kWood, kNotes[variant])).Add(0, Noise({0.04f, 1000, 1}), 0.2f);
}

void Tackle(Mix& mix, int) {
  // The swish leads by 0.07 and runs 10 ms into the blow, so that the two are heard as one
  // movement.
  mix.Add(0, Swish(0.08f, {800, 2000}), 0.3f).Add(0.07f, Tone(kThud, {260, 120, 80}, 0.22f), 1.2f);
  mix.Add(0.07f, Noise({0.12f, {1100, 400}, 0.7f}));
  mix.Add(0.12f, Tone(kDrop, {300, 520, 380, 560}, 0.2f), 0.3f).Room(0.12f, 0.4f);
}

// Customers, who speak no language.

// A woman's vowels lie this much higher than a man's.
constexpr float kWoman = 1.17f;

// "Wa-hey!"
void ManDelighted(Mix& mix, int) {
  // After the length come the pitch and then the two resonances that make the vowel. For "wa"
  // these open from 320 and 750 Hz to 720 and 1250; the puff of noise on the next line is the "h",
  // and "hey" closes again to 340 and 2200.
  mix.Add(0, Speak({0.16f, {143, 170}, {320, 680, 720}, {750, 1100, 1250}}), 0.8f);
  mix.Add(0.16f, Noise({0.06f, 1700, 2, {0, 1, 0.5f}}), 0.12f);
  mix.Add(0.2f, Speak({0.32f, {208, 254, 240, 188}, {560, 500, 340}, {1750, 1900, 2200}}));
  mix.Room(0.12f, 0.4f);
}

// "Yay!"
void WomanDelighted(Mix& mix, int) {
  // One breath without a consonant: the resonances begin and end far apart, near 300 and 2200 Hz,
  // which is the "y" on either side, and draw together in the middle for the open vowel.
  mix.Add(0, Speak({0.42f,
                    {290, 430, 480, 440, 350},
                    {300, 700, 720, 520, 340},
                    {2200, 1750, 1700, 1950, 2250},
                    kWoman}));
  mix.Room(0.12f, 0.4f);
}

// "Mm-hm."
void ManContent(Mix& mix, int) {
  // The resonances are single numbers because the mouth stays shut and does not move. Only the
  // pitch changes: it sinks in the first hum and rises in the second, which makes it a yes.
  mix.Add(0, Speak({0.14f, {130, 123}, 270, 1000}), 0.8f);
  mix.Add(0.19f, Speak({0.2f, {140, 162, 169}, {330, 280}, 1100})).Room(0.1f, 0.4f);
}

// "O-kay."
void WomanContent(Mix& mix, int) {
  mix.Add(0, Speak({0.12f, {270, 262}, {520, 420}, {950, 850}, kWoman}), 0.8f);
  // The "k": a vowel that stops at 0.12, 25 ms of silence, then this burst. Without the silence
  // the two syllables would run together.
  mix.Add(0.145f, Noise({0.03f, 2600, 2}), 0.2f);
  mix.Add(0.18f, Speak({0.22f, {232, 220, 250}, {560, 480, 360}, {1800, 2150}, kWoman}));
  mix.Room(0.1f, 0.4f);
}

// "Uh-uhh!"
void ManAnnoyed(Mix& mix, int) {
  // Both syllables fall in pitch, the second as far as 91 Hz, where the contented hum rises.
  mix.Add(0, Speak({0.12f, {169, 158}, 640, 1200, 1, 0.25f}));
  mix.Add(0.2f, Speak({0.36f, {136, 120, 91}, {620, 560, 420}, {1150, 950}, 1, 0.55f}));
  mix.Room(0.1f, 0.4f);
}

// "Tsk, ugh!"
void WomanAnnoyed(Mix& mix, int) {
  // The click of the tongue has no voice in it, so it is noise alone, and a short pause follows
  // it.
  mix.Add(0, Noise({0.04f, 3600, 2.5f}), 0.5f);
  mix.Add(0.13f, Speak({0.4f, {330, 290, 225, 175}, {700, 620, 450}, {1250, 1000}, kWoman, 0.45f}));
  mix.Room(0.1f, 0.4f);
}

// Fishing.

Samples Splash(float seconds, unsigned seed) {
  // It bursts out quickly and trails off for the rest of its length. Each effect that calls this
  // passes a seed of its own, so the splashes of one catch are not copies of each other.
  return Noise({seconds, {900, 2600, 1700}, 0.8f, {0.4f, 1, 0.4f, 0.12f, 0}, seed});
}

void FloatLands(Mix& mix, int) {
  mix.Add(0, Tone(kDrop, {520, 240, 620}, 0.12f)).Add(0.02f, Splash(0.28f, 1), 0.3f);
  mix.Add(0.2f, Tone(kDrop, {900, 1400}, 0.04f), 0.2f);
}

void FishNibbles(Mix& mix, int) {
  // The splashes and the chimes below share start, gap and count, so each nibble is one of both;
  // change them together.
  mix.Repeat(0, 0.28f, 2, Splash(0.16f, 2), 0.5f);
  mix.Repeat(0, 0.28f, 2, Note(kChime, "E6", 0.06f));
}

void FishLeaps(Mix& mix, int) {
  mix.Add(0, Splash(0.55f, 3));
  // A catch climbs over an octave; a lost fish, below, comes down from G4 to C4.
  AddRun(mix, 0.25f, 0.1f, kMarimba, {"C5", "E5", "G5", "A5", "C6"}, 0.8f);
  mix.Room(0.2f);
}

void FishEscapes(Mix& mix, int) {
  mix.Add(0, Splash(0.2f, 4), 0.4f);
  // Notes of 0.15 at a gap of 0.18 leave a short breath between them.
  AddRun(mix, 0.08f, 0.18f, kClarinet, {"G4", "E4", "C4"}, 1, 0.15f);
}

using Recipe = void (*)(Mix&, int variant);

// Makes one clip for each variant, all under the same name. Expects at least one variant: with
// none, the effect would be marked random and have nothing to choose from.
SoundPice Effect(const char* key, Recipe recipe, float seconds, float volume, int variants = 1) {
  std::vector<AudioClip> clips;
  for (int variant = 0; variant < variants; ++variant) {
    // The recipe and the variant are captured by value, so the maker stays valid after the loop
    // has moved on, however long the clip keeps it.
    clips.emplace_back(key, seconds, [recipe, variant](float length) {
      Mix mix(length);
      recipe(mix, variant);
      // The levels inside a recipe only weigh its parts against one another; the loudness of the
      // whole is settled here.
      return mix.Finish();
    });
  }
  // EveryClip reads clip or randomClips according to useRandom, so just the matching one is
  // filled.
  if (variants == 1) return {.keyName = key, .clip = clips.front(), .Volume = volume};
  return {.keyName = key, .useRandom = true, .randomClips = clips, .Volume = volume};
}

// Keys are matched exactly, capitals included: "Male_Normal" but "FeMale_Normal". An unknown key
// gives an empty clip, and of two equal keys the first would win.
const ClipFolder kByKey("Sounds/", [](std::string_view key) {
  const auto found = std::ranges::find(Effects().pices, key, &SoundPice::keyName);
  return found == Effects().pices.end() ? AudioClip() : found->GetPlayClip();
});

}  // namespace

// Built at the first call and kept, so the reference stays good. The seconds are the length of the
// whole mix and must reach past the last sound of the recipe: the last clink of CoinDrop starts at
// 0.115 and runs for 0.22, which ends at 0.335 of its 0.36.
const SoundList& Effects() {
  // clang-format off
  static const SoundList list{{
      //     key                 recipe            seconds volume variants
      Effect("Button",           ButtonPop,         0.14f, 0.5f),
      Effect("SupplyScan",       KeypadKey,         0.1f,  0.4f),
      Effect("OpenClose",        SignTurned,        0.55f, 0.8f),
      Effect("Cash",             NoteFlick,         0.18f, 0.4f,  3),
      Effect("Coin",             CoinDrop,          0.36f, 0.4f,  3),
      Effect("Coin_Add",         CoinCollected,     0.55f, 0.35f),
      Effect("Level_up",         LevelFanfare,      2.1f,  0.9f),
      Effect("Sound_Unlock",     Unlocking,         1.3f,  0.75f),
      Effect("Upgrade_Shelf",    ShelfRebuilt,      1.5f,  0.8f),
      Effect("Supply_arrive",    VanHorn,           0.95f, 0.7f),
      Effect("Pick_up",          Lifting,           0.22f, 0.65f),
      Effect("Throw_item",       Throwing,          0.34f, 0.55f),
      Effect("Open_box",         BoxFlaps,          0.44f, 0.7f),
      Effect("Item_placed",      SettingDown,       0.16f, 0.55f, 3),
      Effect("PriceSlide",       SliderTick,        0.07f, 0.35f),
      Effect("End_day",          EveningChime,      2.6f,  0.85f),
      Effect("Footstep",         Step,              0.2f,  0.33f, 4),
      Effect("Customer_in",      DoorChime,         1.5f,  0.45f),
      Effect("Customer_counter", CounterBell,       0.95f, 0.45f),
      Effect("Money",            NotesTaken,        0.55f, 0.55f),
      Effect("Beepcomputer",     ScannerBeep,       0.22f, 0.35f),
      Effect("Scoring_a_point",  TillRings,         1.1f,  0.65f),
      Effect("Male_happy",       ManDelighted,      0.72f, 0.65f),
      Effect("Female_happy",     WomanDelighted,    0.72f, 0.6f),
      Effect("Male_Normal",      ManContent,        0.55f, 0.6f),
      Effect("FeMale_Normal",    WomanContent,      0.55f, 0.55f),
      Effect("Male_angry",       ManAnnoyed,        0.75f, 0.7f),
      Effect("Female_angry",     WomanAnnoyed,      0.75f, 0.65f),
      Effect("Punch",            Tackle,            0.5f,  0.9f),
      Effect("Clean",            Sweeping,          1.3f,  0.65f),
      Effect("Float_plop",       FloatLands,        0.4f,  0.6f),
      Effect("Fish_bite",        FishNibbles,       0.8f,  0.55f),
      Effect("Fish_caught",      FishLeaps,         1.7f,  0.8f),
      Effect("Fish_lost",        FishEscapes,       0.85f, 0.6f),
  }};
  // clang-format on
  return list;
}

AudioClip SprayLoop() {
  static const AudioClip clip("Spray", 2, [](float seconds) {
    // Overlapping gusts whose power adds up to a steady stream, across the seam too.
    constexpr unsigned kGusts = 4;
    // A quarter of a sine and back. Gusts start half a gust apart, so four points of the swell lie
    // between them, and the squares of the two levels add up to about 1: 0.71 meets 0.71, and 0.38
    // meets 0.92, which gives 0.14 + 0.85.
    const Contour swell{0, 0.38f, 0.71f, 0.92f, 1, 0.92f, 0.71f, 0.38f, 0};
    const float gap = seconds / kGusts;
    // The last gust starts at 1.5 and lasts a second, so half of it lies beyond the end. The loop
    // ending carries that half over to the start, where the first gust is still swelling.
    Mix mix(seconds, Mix::Ending::Loop);
    for (unsigned gust = 0; gust < kGusts; ++gust) {
      // The seeds are 1 to 4 here and 11 to 14 below, so no two gusts share their noise. Power
      // adds up evenly only for unrelated noises; equal ones would reinforce each other and pulse.
      mix.Add(gust * gap, Noise({2 * gap, 2600, 0.7f, swell, gust + 1}));
      mix.Add(gust * gap, Noise({2 * gap, 600, 0.7f, swell, gust + 11}), 0.6f);
    }
    return mix.Finish();
  });
  return clip;
}

AudioClip GateAlarmLoop() {
  static const AudioClip clip("GateAlarm", 1.2f, [](float seconds) {
    Mix mix(seconds, Mix::Ending::Loop);
    // A quarter of 1.2 seconds is 0.3 a note, each sounding for 0.2. The last starts at 0.9 and
    // the loop comes round at 1.2, so the beat does not stumble at the seam.
    AddRun(mix, 0, seconds / 4, kBeep, {"C6", "G5", "C6", "G5"}, 1, 0.2f);
    // It plays at the full effects volume and goes on for a while, so it is kept down here.
    return mix.Room(0.2f, 0.5f).Finish(Mix::kUsualLoudness - 6);
  });
  return clip;
}

}  // namespace dunholt::sounds
