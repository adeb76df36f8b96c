// The music, in the notation of engine/audio/song.h. A background tune is heard for hours, so each
// is long, hands its melody from one instrument to the next, has a passage that nearly rests, and
// goes into a neighbouring key and home again.
#include "content/sounds/sounds.h"
#include "content/sounds/timbres.h"
#include "engine/audio/song.h"

namespace dunholt::sounds {
namespace {

using namespace synth;

// The band.

Samples KickDrum(float, float) { return Tone(kThud, {140, 62, 52, 48, 46}, 0.22f); }
// The drums have the same two parameters as the other players of an Instrument but leave them
// unnamed, since they sound the same whatever note and length is asked for.
Samples Rim(float, float) { return Tone(kWood, 820, 0.08f); }
Samples Shaker(float, float) { return Noise({0.08f, 6000, 1.5f, {0.2f, 1, 0.35f, 0.1f, 0}}); }
Samples Brush(float, float) { return Noise({0.2f, {3200, 2200}, 0.7f, {0.6f, 1, 0.3f, 0.1f, 0}}); }
// Many hands never meet at once: three bursts 11 ms apart run into each other, and the longer one
// at 0.03 is the body of the clap. It ends at 0.19, inside the 0.2 of the mix.
Samples HandClap(float, float) {
  return Mix(0.2f)
      .Repeat(0, 0.011f, 3, Noise({0.02f, 1300, 1}), 0.7f)
      .Add(0.03f, Noise({0.16f, 1500, 0.9f}))
      .Finish();
}

// The lines of a song point to these instruments instead of copying them, so they stand at file
// scope, where they outlive every Song. The number after the player is the level; the ones that
// carry a melody are set well above those that accompany.
const Instrument marimba{Playing(kMarimba), 1, 0.15f};
const Instrument vibes{Playing(kVibes), 0.55f, 0.2f};
const Instrument flute{Playing(kFlute), 0.36f, 0.1f};
const Instrument clarinet{Playing(kClarinet), 0.36f, -0.1f};
const Instrument guitarLead{Playing(kGuitar), 0.62f, 0.2f};
const Instrument musicBox{Playing(kChime), 0.6f, 0.25f};

// The clarinet again, at less than half of its level as a lead, so that it stays under the tune it
// supports.
const Instrument secondVoice{Playing(kClarinet), 0.17f, -0.3f};
// The instruments with a note name at the end are the ones that play patterns over the chords, and
// it places them: the twinkle up at C6, the bass down at E2. The others are given written notes.
const Instrument twinkle{Playing(kChime), 0.2f, 0.55f, "C6"};
const Instrument piano{Playing(kElectricPiano), 0.19f, -0.35f, "G3"};
const Instrument guitar{Playing(kGuitar), 0.17f, -0.4f, "G3"};
const Instrument picking{Playing(kGuitar), 0.28f, 0.4f, "A3"};
const Instrument strings{Playing(kStrings), 0.075f, 0, "A3"};
const Instrument bass{Playing(kUprightBass), 0.55f, 0, "E2"};

const Instrument kick{KickDrum, 0.4f};
const Instrument rim{Rim, 0.2f, -0.2f};
const Instrument shaker{Shaker, 0.22f, 0.45f};
const Instrument brush{Brush, 0.24f, -0.15f};

// "Open for Business": an easy stroll in F.
Song OpenForBusiness() {
  // One chord to a bar. A comma, as in "Csus,C7", splits the bar between two.
  constexpr auto kAskingChords = "Fmaj7 Dm7 Gm7 C7 Am7 Dm7 Gm7 C7";
  // Eight steps to a bar and eight bars, to match the chords; keep both counts when changing a
  // note. Neighbouring string literals are joined as they stand, so the space at the end of a
  // broken line is what keeps two steps apart.
  constexpr auto kAsking =
      "A4 C5 . F5 E5 - C5 -  | D5 - A4 C5 - - . .  | Bb4 D5 . G5 F5 - D5 -   | E5 - Bb4 D5 - C5 . "
      ". |"
      "C5 E5 . A5 G5 - E5 -  | F5 - E5 D5 - - A4 C5 | D5 - Bb4 G4 - A4 Bb4 D5 | C5 - - - . . . .";
  constexpr auto kAnswerChords = "Fmaj7 Dm7 Gm7 C7 F7 Bbmaj7,Bbm6 Gm7,C7 F6";
  // The first four bars are those of kAsking. The rest goes home to F instead of stopping on C,
  // and its Eb5 and Db5 belong to the F7 and Bbm6 beneath them.
  constexpr auto kAnswer =
      "A4 C5 . F5 E5 - C5 -  | D5 - A4 C5 - - . .    | Bb4 D5 . G5 F5 - D5 - | E5 - Bb4 D5 - C5 . "
      ". |"
      "C5 Eb5 . A5 G5 - F5 - | D5 - F5 - Db5 - F5 G5 | A5 - F5 D5 - C5 E5 G5 | F5 - - - . . . .";
  // Moves slowly and below the tune, and takes the same turns: Eb4 on the F7, Db4 when Bbmaj7
  // darkens to Bbm6.
  constexpr auto kUnderAnswer =
      "F4 - - - A4 - - - | F4 - - - - - . . | G4 - - - Bb4 - - - | G4 - - - E4 - - . |"
      "A4 - - - Eb4 - - - | D4 - - - Db4 - - - | D4 - - - E4 - G4 - | A4 - - - . . . .";
  // Ends on C7, which pulls back to F. In both places the answer follows, and it begins there.
  constexpr auto kBridgeChords = "Bbmaj7 C7 Am7 D7 Gm7 Am7 Bbmaj7 Csus,C7";
  constexpr auto kBridge =
      "F5 - - - - D5 F5 A5    | G5 - - - E5 - - .    | E5 - - - - C5 E5 G5 | F#5 - - - D5 - - . |"
      "D5 - F5 - Bb5 - A5 G5  | A5 - E5 - C5 - D5 E5 | F5 - - D5 A5 - F5 - | G5 - - - - - . .";
  // Fits the asking chords, so it can take the place of kAsking without a change to the
  // accompaniment.
  constexpr auto kSolo =
      ". C5 A4 C5 E5 F5 A5 - | . F5 E5 D5 A4 - . . | . D5 Bb4 D5 F5 G5 Bb5 - | . G5 E5 C5 Bb4 - . "
      ". |"
      "A4 C5 E5 G5 - E5 C5 E5 | F5 - D5 A4 - C5 D5 F5 | G5 - F5 D5 Bb4 - A4 G4 | E4 G4 Bb4 D5 C5 - "
      ". .";
  constexpr auto kLullChords = "Dm7 Bbmaj7 Fmaj7 C Dm7 G7 Gm7 C7";
  // The quiet passage: the first, third and fifth bars leave their opening steps empty. The B4 in
  // the sixth is no slip, as the chord there is G7.
  constexpr auto kLull =
      ". . A5 - F5 - E5 D5 | F5 - - - . . . .    | . . A5 - G5 - F5 C5 | E5 - - - . . . . |"
      ". . A5 - F5 - E5 D5 | B4 - D5 - F5 - A5 - | G5 - - F5 D5 - Bb4 - | C5 - E5 - G5 - . .";

  // A wander through the relative minor, and the answer again a tone higher, keep the second half
  // from being the first one over again.
  constexpr auto kWanderChords = "Dm7 Gm7 C7 Fmaj7 Bbmaj7 Gm7 Gm6,A7 Dm7";
  // The C#5 in the seventh bar comes from the A7 and leads back to D.
  constexpr auto kWander =
      "A4 - D5 - F5 - E5 D5 | Bb4 - - - G4 - - .  | G4 - C5 - E5 - D5 C5 | A4 - - - . . F4 G4 |"
      "A4 - Bb4 - D5 - F5 - | F5 - D5 - Bb4 - G4 - | G4 - E4 - C#5 - E5 - | D5 - - - . . . .";
  // The answer's chords written out a tone higher. The melody and second voice are not rewritten
  // but raised by the 2 in their lines, in semitones, so chords and shift must be changed
  // together.
  constexpr auto kRaisedChords = "Gmaj7 Em7 Am7 D7 G7 Cmaj7,Cm6 Am7,D7 G6";

  // Patterns are shorter than a section and repeat until it ends. An x is the whole chord, the
  // letters a to d are single notes of it, and the figures of a bass count up from its root, so
  // one pattern fits any chords.
  const Line comping{&piano, "x - - x - - . . | . x - - x - x ."};
  const Line heldChords{&piano, "x - - - x - - -"};
  const Line offBeats{&guitar, ". . x . . . x ."};
  const Line arpeggio{&picking, "a c b d a c b c"};
  const Line pad{&strings, "x - - - - - - -"};
  const Line strollingBass{&bass, "1 - - . 5 - . . | 1 - - 5 1 - > -"};
  const Line walkingBass{&bass, "1 - 3 - 5 - > - | 1 - 5 - 1 - > -"};
  const Line slowBass{&bass, "1 - - - - - . ."};
  const Line shaking{&shaker, "o o * o o o * o"};
  const Line tapping{&rim, ". . * . . . * . | . . * . . * . o"};
  const Line brushing{&brush, ". . * . . . * o"};
  const Line kicking{&kick, "* . . . o . . . | * . . o * . . ."};
  // Three empty bars and then three notes: in a section of eight bars it is heard twice, leading
  // into the next phrase.
  const Line sparkles{&twinkle,
                      ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . a b c"};

  // The sections are played in order: twelve of eight bars and two of four make 104 bars, or 416
  // beats, a little over four minutes at this speed. The last one comes down from the raised key
  // and stops on Csus, which leads into the opening F when the tune loops.
  return {
      .beatsPerMinute = 100,
      .swing = 0.24f,
      .sections = {
          {"Fmaj7 Dm7 Gm7 Csus,C7", {comping, strollingBass, shaking, sparkles}},
          {kAskingChords, {{&marimba, kAsking}, comping, strollingBass, shaking}},
          {kAnswerChords, {{&marimba, kAnswer}, heldChords, strollingBass, shaking, tapping}},
          {kBridgeChords,
           {{&flute, kBridge}, arpeggio, heldChords, walkingBass, brushing, kicking}},
          {kAnswerChords,
           {{&vibes, kAnswer},
            {&secondVoice, kUnderAnswer},
            offBeats,
            strollingBass,
            shaking,
            tapping,
            kicking}},
          {kLullChords, {{&musicBox, kLull}, pad, slowBass}},
          {kAskingChords, {{&guitarLead, kSolo}, comping, walkingBass, brushing, sparkles}},
          {kAskingChords, {arpeggio, pad, strollingBass, shaking, sparkles}},
          {kBridgeChords, {{&clarinet, kBridge, -12}, offBeats, walkingBass, brushing, sparkles}},
          {kAnswerChords,
           {{&marimba, kAnswer},
            {&secondVoice, kUnderAnswer},
            heldChords,
            offBeats,
            strollingBass,
            shaking,
            tapping,
            kicking}},
          {kWanderChords, {{&clarinet, kWander}, arpeggio, walkingBass, brushing}},
          {kWanderChords, {{&flute, kWander, 12}, pad, heldChords, slowBass, shaking}},
          {kRaisedChords,
           {{&marimba, kAnswer, 2},
            {&secondVoice, kUnderAnswer, 2},
            comping,
            strollingBass,
            shaking,
            tapping,
            kicking}},
          {"Bbmaj7 Am7 Gm7 Csus", {arpeggio, pad, slowBass}},
      }};
}

// "Down by the Pier": a waltz in G.
Song DownByThePier() {
  // Three beats of two steps make six steps to a bar here, so no pattern of the other tune fits.
  // This strain ends on D7, unresolved, and calls for another to follow.
  constexpr auto kOutChords = "G Bm7 Cmaj7 G Am7 Em7 A7 D7";
  constexpr auto kOut =
      "B4 - - D5 G5 - | F#5 - - - D5 - | E5 - - G5 B5 - | D5 - - - - . |"
      "C5 - - E5 A5 - | G5 - - E5 B4 - | C#5 - E5 - G5 - | F#5 - - - . .";
  constexpr auto kHomeChords = "G Bm7 Cmaj7 B7 Em7 Cm6 D7 G";
  // Begins like kOut for three bars, then turns aside at the B7 and comes to rest on G.
  constexpr auto kHome =
      "B4 - - D5 G5 -  | F#5 - - - D5 -  | E5 - - G5 B5 - | A5 - - - F#5 - |"
      "G5 - - F#5 E5 - | Eb5 - - G5 A5 - | D5 - C5 - A4 - | G4 - - - . .";
  // Its D#4 is the note that makes the B7 major; a plain D there would clash.
  constexpr auto kUnderHome =
      "G4 - - - - - | A4 - - - F#4 - | G4 - - - E4 - | D#4 - - - - . |"
      "E4 - - - G4 - | A4 - - - G4 - | F#4 - - - C4 - | B3 - - - . .";
  constexpr auto kTideChords = "Em7 Cmaj7 G D Em7 Cmaj7 Am7 D7";
  constexpr auto kTide =
      "E5 F#5 G5 - B4 - | E5 - - - . .    | D5 E5 G5 - B4 - | A4 - - - . . |"
      "E5 F#5 G5 - B5 - | B5 - A5 G5 E5 - | C5 - E5 - G5 -  | A5 - F#5 - D5 -";
  constexpr auto kGullChords = "Cmaj7 D Bm7 Em7 Am7 Bm7 Cmaj7 Dsus";
  // As in the other tune, the resting passage leaves the start of several bars empty. It is heard
  // as a melody, then as bare accompaniment, and near the end an octave lower.
  constexpr auto kGulls =
      ". . B5 - G5 - | A5 - - - . . | . . A5 - F#5 - | G5 - - - . . |"
      ". . G5 - E5 - | F#5 - D5 - B4 - | E5 - - G5 B5 - | A5 - - - . .";
  // A busier tune over the chords of kOut, running in single steps where kOut holds its notes.
  constexpr auto kRipples =
      "G4 B4 D5 B4 G5 D5 | F#5 D5 B4 - . . | G4 C5 E5 G5 B5 G5 | D5 - B4 - . . |"
      "A4 C5 E5 G5 A5 E5 | G5 E5 B4 - . B4 | C#5 E5 A5 G5 E5 C#5 | D5 - C5 - A4 -";

  // The relative minor of G. The B7 in the seventh bar, with D#5 in the melody, leads back to E
  // minor.
  constexpr auto kEveningChords = "Em7 Am7 D7 Gmaj7 Cmaj7 Am7 B7 Em7";
  constexpr auto kEvening =
      "B4 - - E5 G5 - | A5 - - G5 E5 - | F#5 - - - D5 - | B4 - - - . . |"
      "E5 - - G5 B5 - | A5 - G5 - E5 - | D#5 - - F#5 B4 - | E5 - - - . .";
  constexpr auto kUnderEvening =
      "G4 - - - - - | E4 - - - - - | D4 - - - C4 - | D4 - - - . . |"
      "G4 - - - - - | E4 - - - C4 - | B3 - - - A3 - | G3 - - - . .";
  // The chords of kHome a tone higher, for the section that plays kHome with a shift of 2.
  constexpr auto kRaisedChords = "A C#m7 Dmaj7 C#7 F#m7 Dm6 E7 A";

  // Leaves the first beat to the bass and strikes on the second and third, which gives the waltz
  // its lilt.
  const Line strum{&guitar, ". . x - x ."};
  const Line sway{&piano, ". . x - - -"};
  const Line arpeggio{&picking, "a b c d c b"};
  const Line pad{&strings, "x - - - - -"};
  const Line oomBass{&bass, "1 - - - . . | 1 - - - > -"};
  const Line slowBass{&bass, "1 - - - - ."};
  const Line brushing{&brush, ". . * . o . | . . * o o ."};
  const Line shaking{&shaker, "o . * o * ."};
  const Line sparkles{&twinkle, ". . . . . . | . . . . . . | . . . . . . | . . . b c d"};

  // Fourteen sections of eight bars and two of four make 120 bars of three beats, just over three
  // minutes. The close on Dsus leads back to the G of the opening.
  return {
      .beatsPerMinute = 116,
      .beatsPerBar = 3,
      .swing = 0.1f,
      .room = 0.3f,
      .sections = {
          {"G Cmaj7 G Dsus", {strum, oomBass, sparkles}},
          {kOutChords, {{&clarinet, kOut, -12}, strum, oomBass}},
          {kHomeChords, {{&flute, kHome}, strum, oomBass, brushing}},
          {kTideChords, {{&marimba, kTide}, arpeggio, sway, oomBass, shaking}},
          {kHomeChords, {{&vibes, kHome}, {&secondVoice, kUnderHome}, strum, oomBass, brushing}},
          {kGullChords, {{&musicBox, kGulls}, pad, slowBass}},
          {kGullChords, {arpeggio, pad, slowBass, sparkles}},
          {kOutChords, {{&guitarLead, kRipples}, sway, oomBass, brushing}},
          {kTideChords, {{&flute, kTide}, strum, pad, oomBass, shaking, sparkles}},
          {kOutChords, {{&marimba, kOut}, arpeggio, sway, oomBass, shaking}},
          {kHomeChords,
           {{&flute, kHome}, {&secondVoice, kUnderHome}, strum, oomBass, brushing, shaking}},
          {kEveningChords, {{&clarinet, kEvening}, arpeggio, oomBass}},
          {kEveningChords,
           {{&vibes, kEvening}, {&secondVoice, kUnderEvening}, pad, sway, oomBass, shaking}},
          {kRaisedChords, {{&marimba, kHome, 2}, strum, oomBass, brushing, sparkles}},
          {kGullChords, {{&vibes, kGulls, -12}, pad, slowBass}},
          {"Cmaj7 Bm7 Am7 Dsus", {arpeggio, slowBass}},
      }};
}

// The dance has its own settings: the same kick drum is at 1.1 here against 0.4 in the background
// band, as this tune is led by its beat. Marimba, strings and twinkle are borrowed from above.
const Instrument danceLead{Playing(kHorn), 0.38f};
const Instrument danceStabs{Playing(kElectricPiano), 0.24f, 0, "A3"};
const Instrument danceBass{Playing(kUprightBass), 0.6f, 0, "D2"};
const Instrument danceKick{KickDrum, 1.1f};
const Instrument clap{HandClap, 0.6f};
const Instrument hiHat{Shaker, 0.36f};

// "Pavement Shuffle": four on the floor, in A minor.
Song PavementShuffle() {
  constexpr auto kHookChords = "Am7 Dm7 Fmaj7 Em7";
  // Four steps to a beat, so sixteen to a bar, twice as fine as in the background tunes.
  constexpr auto kHook =
      "E5 . . E5 . . G5 . A5 - . E5 . D5 C5 . | D5 . . D5 . . F5 . A5 - . G5 . F5 D5 . |"
      "C5 . . C5 . . E5 . A5 - . C6 . A5 G5 . | G5 - . E5 . . D5 . E5 - - - . . . .";
  constexpr auto kLiftChords = "Fmaj7 G6 Am7 C Fmaj7 G6 Esus E7";
  // The G#5 at the end belongs to the E7 and pulls to A minor, where the hook after it starts.
  constexpr auto kLift =
      "A5 - - - - - G5 - A5 - - - C6 - - - | B5 - - - - - G5 - - - D5 - E5 - G5 - |"
      "A5 - - - - - E5 - - - C5 - D5 - E5 - | G5 - - - - - - - . . . . E5 . G5 . |"
      "A5 - - - - - G5 - A5 - - - C6 - - - | D6 - - - - - B5 - - - G5 - A5 - B5 - |"
      "A5 - - - - - E5 - A5 - - - B5 - - - | G#5 - - - - - - - E5 . D5 . B4 . . .";

  // The kick falls on steps 1, 5, 9 and 13, which are the four beats; the claps below answer on
  // the second and fourth, with two extra at the end of each second bar.
  const Line floor{&danceKick, "* . . . * . . . * . . . * . . ."};
  const Line claps{&clap, ". . . . * . . . . . . . * . . . | . . . . * . . . . . . . * . o o"};
  const Line hats{&hiHat, "o . * . o . * o o . * . o . * o"};
  const Line octaves{&danceBass, "1 . 8 . 1 . 8 1 . 1 8 . 1 . 5 ."};
  const Line stabs{&danceStabs, ". . x . . x - . . . x . . x . ."};
  const Line glitter{&twinkle, "a . b c . b d . a . b c . d c ."};
  const Line pad{&strings, "x - - - - - - - - - - - - - - -"};

  // Five sections, 24 bars in all, last about 47 seconds. The fourth drops both the kick and the
  // melody, so that the hook returns with more weight, on the horn an octave down and the marimba
  // together. Its Em7 leads round to the opening Am7.
  return {.beatsPerMinute = 122,
          .stepsPerBeat = 4,
          .swing = 0.08f,
          .room = 0.15f,
          .loudness = Mix::kUsualLoudness - 3,
          .channels = 1,
          .sections = {
              {kHookChords, {{&marimba, kHook}, floor, claps, hats, octaves, stabs}},
              {kHookChords, {{&danceLead, kHook}, floor, claps, hats, octaves, stabs}},
              {kLiftChords, {{&danceLead, kLift}, floor, claps, hats, octaves, pad, glitter}},
              {kHookChords, {claps, hats, octaves, stabs, glitter}},
              {kHookChords,
               {{&danceLead, kHook, -12}, {&marimba, kHook}, floor, claps, hats, octaves, stabs}},
          }};
}

}  // namespace

// Both songs are turned into clips at the first call and kept, so the reference stays valid for
// whoever copies the list.
const std::vector<AudioClip>& BackgroundMusic() {
  static const std::vector<AudioClip> tracks{SongClip("OpenForBusiness", OpenForBusiness()),
                                             SongClip("DownByThePier", DownByThePier())};
  return tracks;
}

// Made once; later calls hand out the same clip again.
AudioClip DanceMusic() {
  static const AudioClip clip = SongClip("PavementShuffle", PavementShuffle());
  return clip;
}

}  // namespace dunholt::sounds
