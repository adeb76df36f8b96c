/*
 * Turns a song's text into a clip that streams. SongClip works out the length alone; the first
 * stream to open has Stage build a Performance, which reads the chords of every section and then
 * strikes each line's notes into a LoopMix. Each SongStream reads from that mix and shares
 * ownership of the performance, which goes when the last stream does. The mix calls back into the
 * performance to make notes, so a Performance has to stay at the address where it was built.
 */
#include "engine/audio/song.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace dunholt::synth {
namespace {

using Words = std::vector<std::string_view>;

Words WordsOf(std::string_view text, char separator) {
  Words words = Split(text, separator);
  // Doubled spaces, or a "|" at either end of a line, leave empty words that would count as steps.
  std::erase(words, "");
  return words;
}

struct Chord {
  int root = 0;
  // Semitones above the root: the root, third, fifth and one more.
  std::array<int, 4> tones{};

  static Chord Named(std::string_view name) {
    static const std::map<std::string_view, std::array<int, 4>> kKinds{
        {"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},  {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7, 10}}};
    // "F#m7" parts into "F#" and "m7", and "Bb" into "Bb" and "", the major chord.
    const std::size_t letters = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const auto kind = kKinds.find(name.substr(letters));
    if (kind == kKinds.end()) Fail("\"{}\" is not a chord", name);
    // The octave given here has no effect on folded tones, since Fold keeps only the distance
    // modulo 12.
    return {KeyNamed(std::string(name.substr(0, letters)) + "0"), kind->second};
  }

  // The tone in the octave that starts on `lowest`.
  int Fold(int tone, int lowest) const { return lowest + ((root + tone - lowest) % 12 + 12) % 12; }

  // Every tone in that one octave, which makes one chord move to the next by the smallest steps.
  std::vector<int> Voicing(int lowest) const {
    // Counted from the lowest key, C major from a C folds to 0, 4, 7 and 0, and becomes 0, 4, 7,
    // 12. Cmaj7 from an F folds to 7, 11, 2 and 6; sorted, 6 and 7 grind, so the root at 7 goes
    // and 2, 6, 11, 14 remain.
    std::vector<int> keys;
    for (const int tone : tones) keys.push_back(Fold(tone, lowest));
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // Neighbouring keys grind: the upper one, a root over its major seventh, is the bass's job.
    const auto grind = std::ranges::adjacent_find(keys, [](int a, int b) { return b - a == 1; });
    if (grind != keys.end()) keys.erase(grind + 1);
    // The lowest key an octave up replaces the one that was lost, so there are four again, as the
    // steps a to d rely on.
    if (keys.size() < tones.size()) keys.push_back(keys.front() + 12);
    return keys;
  }
};

// Every note of the song, laid out and ready to be heard a piece at a time. `gain` is what an
// earlier performance measured, which spares going through the whole tune again.
class Performance {
 public:
  Performance(const Song& song, float seconds, std::optional<float> gain)
      : song_(song),
        stepsPerBar_(song.beatsPerBar * song.stepsPerBeat),
        stepSeconds_(60 / song.beatsPerMinute / song.stepsPerBeat),
        mix_(seconds, song.channels, [this](std::size_t note) { return Make(notes_[note]); }) {
    // Holds each section's first step and, last, the end of the song, so section i covers
    // starts[i] up to starts[i + 1].
    std::vector<int> starts{0};
    for (const Section& section : song_.sections) {
      for (const std::string_view bar : WordsOf(section.chords, ' ')) ReadChords(bar);
      starts.push_back(static_cast<int>(chordAtStep_.size()));
    }
    // Lines wait until all chords are read, because ">" in a section's last bar looks ahead into
    // the next section.
    for (std::size_t i = 0; i < song_.sections.size(); ++i) {
      for (const Line& line : song_.sections[i].lines) PlayLine(line, starts[i], starts[i + 1]);
    }
    mix_.Room(song_.room, kRoomSeconds);
    gain_ = gain ? *gain : mix_.MeasureGain(song_.loudness);
    mix_.Finish(gain_);
  }

  const LoopMix& Loop() const { return mix_; }
  float Gain() const { return gain_; }

 private:
  static constexpr float kRoomSeconds = 1.5f;
  static constexpr float kHeldShare = 0.92f;
  static constexpr float kStrumSeconds = 0.009f;
  static constexpr float kSoftStroke = 0.5f;
  static constexpr float kOffBeatLevel = 0.88f;

  void ReadChords(std::string_view bar) {
    const Words names = WordsOf(bar, ',');
    for (int step = 0; step < stepsPerBar_; ++step) {
      // Shares the bar out among its chords: with 8 steps and two chords, steps 0 to 3 get the
      // first and 4 to 7 the second.
      chordAtStep_.push_back(Chord::Named(names[step * names.size() / stepsPerBar_]));
    }
  }

  Words ReadSteps(std::string_view text) const {
    Words steps;
    for (const std::string_view bar : WordsOf(text, '|')) {
      const Words words = WordsOf(bar, ' ');
      if (std::ssize(words) != stepsPerBar_) Fail("\"{}\" is not {} steps long", bar, stepsPerBar_);
      steps.insert(steps.end(), words.begin(), words.end());
    }
    return steps;
  }

  void PlayLine(const Line& line, int first, int end) {
    const Words steps = ReadSteps(line.steps);
    // The test for an empty line also guards the division. With 8 steps a bar, a two-bar line fits
    // four bars (32 % 16 is 0) but not three (24 % 16 is 8).
    if (steps.empty() || (end - first) % steps.size() != 0) {
      Fail("\"{}\" does not fit its section", line.steps);
    }
    const auto wordAt = [&](int step) { return steps[(step - first) % steps.size()]; };
    for (int step = first; step < end; ++step) {
      const std::string_view word = wordAt(step);
      // A "-" that follows a note was already counted into that note's length, so one met here
      // adds nothing; after a rest it is silent too.
      if (word == "." || word == "-") continue;
      // "1 - - ." gives a length of 3. A note may be held into the line's next repeat, but not
      // past the end of the section.
      int length = 1;
      while (step + length < end && wordAt(step + length) == "-") ++length;
      Strike(line, word, step, length);
    }
  }

  // Times are counted from the start of the song. At 100 beats a minute and 2 steps a beat a step
  // lasts 0.3 s, so step 5 with a swing of 0.2 falls at 5.2 * 0.3 = 1.56 s, plus at most 6 ms.
  void Strike(const Line& line, std::string_view word, int step, int length) {
    const Instrument& instrument = *line.instrument;
    // No player is a metronome: each stroke is a little late and a little uneven.
    float at = (step + (step % 2) * song_.swing) * stepSeconds_ + touch_.Range(0.f, 0.006f);
    float level = instrument.level * touch_.Range(0.88f, 1.f);
    if (word == "o") level *= kSoftStroke;
    if (step % song_.stepsPerBeat != 0) level *= kOffBeatLevel;
    // Each key starts 9 ms after the one before, from the lowest up, so the four of a whole chord
    // spread over 27 ms.
    for (const int key : Keys(word, step, KeyNamed(instrument.lowest))) {
      const auto [note, frames] = Numbered(instrument, key + line.transpose, length);
      mix_.Add(at, note, frames, level, instrument.pan);
      at += kStrumSeconds;
    }
  }

  std::vector<int> Keys(std::string_view word, int step, int lowest) const {
    // Anything longer than one character is read as a note's name and ignores the chord; the
    // line's transpose is still added in Strike.
    if (word.size() > 1) return {KeyNamed(word)};
    const Chord& chord = chordAtStep_[step];
    const int root = chord.Fold(0, lowest);
    switch (const char sign = word[0]) {
      case '*':
      case 'o':
        return {lowest};
      case 'x':
        return chord.Voicing(lowest);
      case 'a':
      case 'b':
      case 'c':
      case 'd':
        return {chord.Voicing(lowest)[sign - 'a']};
      case '1':
      case '3':
      case '5':
      case '7':
        // The signs 1, 3, 5 and 7 become the indices 0 to 3. These tones are not folded, so they
        // can lie above the instrument's octave, and 7 over a plain major or minor chord is the
        // octave of the root.
        return {root + chord.tones[(sign - '1') / 2]};
      case '8':
        return {root + 12};
      case '>':
        return {LeadingKey(step, lowest)};
      default:
        Fail("\"{}\" is not a step", word);
    }
  }

  // The tone of this bar's chord that lies nearest to the next bar's root without being it.
  int LeadingKey(int step, int lowest) const {
    // The start of the next bar, wrapped round to the first bar from the last: with 8 steps a bar
    // and 32 in all, step 13 gives 16 and step 29 gives 0.
    const std::size_t nextBar = (step / stepsPerBar_ + 1) * stepsPerBar_ % chordAtStep_.size();
    const int goal = chordAtStep_[nextBar].Fold(0, lowest);
    // Starting six below the goal puts the tones on both sides of it. The goal itself counts as 12
    // away, so a nearer tone wins: from G7 to C the candidates lie at -5, -1, 2 and 5, and the B
    // at -1 is taken.
    return std::ranges::min(chordAtStep_[step].Voicing(goal - 6), {},
                            [goal](int key) { return key == goal ? 12 : std::abs(key - goal); });
  }

  struct Note {
    const Instrument* instrument;
    int key;
    int length;
    // Orders notes for the map. Instruments compare by address, so two equal ones still get
    // separate notes.
    auto operator<=>(const Note&) const = default;
  };

  Samples Make(const Note& note) const {
    // A note is held for a little less than its steps: two steps of 0.3 s ask for 0.552 s.
    return note.instrument->sound(Frequency(note.key), note.length * stepSeconds_ * kHeldShare);
  }

  // A tune uses few different notes: each gets a number, and its length is found by making it
  // once. The loop makes them again as they are heard.
  std::pair<std::size_t, std::size_t> Numbered(const Instrument& instrument, int key, int length) {
    const Note note{&instrument, key, length};
    // The number is the note's place in notes_ and in frames_, so both have to grow together, and
    // by one.
    const auto [entry, isNew] = numbers_.try_emplace(note, notes_.size());
    if (isNew) {
      notes_.push_back(note);
      frames_.push_back(Make(note).Frames());
    }
    return {entry->second, frames_[entry->second]};
  }

  // Borrowed from the Stage, and read only while the performance is being built.
  const Song& song_;
  const int stepsPerBar_;
  const float stepSeconds_;
  LoopMix mix_;
  float gain_ = 1;
  RandomSource touch_;
  std::vector<Chord> chordAtStep_;
  std::vector<Note> notes_;
  std::vector<std::size_t> frames_;
  std::map<Note, std::size_t> numbers_;
};

}  // namespace

std::function<Samples(float, float)> Playing(Timbre timbre) {
  return [timbre = std::move(timbre)](float hertz, float seconds) {
    return Tone(timbre, hertz, seconds);
  };
}

namespace {

// The performance that every playing of a song shares while any lasts.
class Stage {
 public:
  explicit Stage(Song song) : song_(std::move(song)) {}

  std::shared_ptr<const Performance> Open(float seconds) {
    // Held while the performance is built, so a second stream that opens meanwhile waits and
    // shares it instead of building its own.
    const std::lock_guard lock(mutex_);
    std::shared_ptr<const Performance> performance = playing_.lock();
    if (!performance) {
      performance = std::make_shared<const Performance>(song_, seconds, gain_);
      // Outlives the performance, so a later playing is built without measuring.
      gain_ = performance->Gain();
      playing_ = performance;
    }
    return performance;
  }

 private:
  const Song song_;
  std::mutex mutex_;
  std::weak_ptr<const Performance> playing_;
  std::optional<float> gain_;
};

class SongStream final : public SampleStream {
 public:
  SongStream(std::shared_ptr<const Performance> performance, float from)
      : performance_(std::move(performance)),
        reading_(performance_->Loop(),
                 static_cast<std::size_t>(std::max(from, 0.f) * kSampleRate)) {}

  Samples Next(std::size_t frames) override { return reading_.Next(frames); }

 private:
  // Must be declared before reading_, which is initialised from it after the parameter has been
  // moved away.
  std::shared_ptr<const Performance> performance_;
  LoopMix::Reading reading_;
};

}  // namespace

// The song is moved in, but its texts and instruments are only viewed and pointed to, so they must
// last as long as the clip can be played.
AudioClip SongClip(std::string name, Song song) {
  std::size_t bars = 0;
  for (const Section& section : song.sections) bars += WordsOf(section.chords, ' ').size();
  // 8 bars of 4 beats at 100 a minute last 8 * 4 * 60 / 100 = 19.2 s.
  const float length = bars * song.beatsPerBar * 60 / song.beatsPerMinute;
  auto stage = std::make_shared<Stage>(std::move(song));
  return AudioClip::Streamed(std::move(name), length,
                             [stage](float seconds, float from) -> std::unique_ptr<SampleStream> {
                               return std::make_unique<SongStream>(stage->Open(seconds), from);
                             });
}

}  // namespace dunholt::synth
