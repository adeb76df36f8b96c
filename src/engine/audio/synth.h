// The little synthesiser that every sound is made with: three kinds of raw sound (a tone, a hiss
// and a vowel) and a mix that lays them out in time.
//
//   Mix(seconds).Add(0, Note(kBell, "E6")).Add(0.1f, Note(kBell, "G6")).Room(0.2f).Finish();
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dunholt::synth {

// A value over the course of a sound: straight lines through evenly spaced points.
class Contour {
 public:
  Contour(float constant) : points_{constant} {}
  Contour(std::initializer_list<float> points) : points_(points) {}

  float At(float progress) const;

 private:
  std::vector<float> points_;
};

struct Partial {
  float ratio = 1;
  float level = 1;
  // Seconds in which it dies away (by 60 dB); 0 for one that holds.
  float ring = 0;
};

struct Timbre {
  std::vector<Partial> partials;
  float attack = 0.004f;
  float release = 0.05f;
  // In semitones; it sets in gently on a long note.
  float vibrato = 0;
};

// The key number of a name such as "C4" (60), "F#5" or "Bb2". Throws for anything else.
int KeyNamed(std::string_view name);
float Frequency(float key);

// Held for `seconds`, then released.
Samples Tone(const Timbre& timbre, const Contour& hertz, float seconds);
// A note by name; without a length it rings out.
Samples Note(const Timbre& timbre, std::string_view name, float seconds = 0);

// Noise in a band around `hertz`: a sharpness of 0.5 is a rush of air, one of 20 nearly a pitch.
struct Hiss {
  float seconds;
  Contour hertz;
  float sharpness = 1;
  Contour level = {1, 0.3f, 0.08f, 0};
  unsigned seed = 1;
};
Samples Noise(const Hiss& hiss);

// A wordless voice. The two formants make the vowel: about (730, 1100) for "ah", (300, 870) for
// "oo", (400, 2000) for "ay" and (250, 1000) for a hum; `size` scales them for a smaller throat.
struct Utterance {
  float seconds;
  Contour pitch;
  Contour firstFormant;
  Contour secondFormant;
  float size = 1;
  float growl = 0;
  Contour level = {0.3f, 1, 1, 0.9f, 0.6f, 0};
};
Samples Speak(const Utterance& utterance);

// The level of the loudest tenth of a second in dB below full scale, with the deep bass discounted
// as the ear and a small loudspeaker do.
float Loudness(const Samples& samples);
float Peak(const Samples& samples);

class Mix {
 public:
  enum class Ending {
    Once,  // fades out at its end
    Loop,  // whatever rings past the end comes in again at the start
  };
  static constexpr float kUsualLoudness = -16;
  static constexpr float kHighestPeak = 0.85f;

  explicit Mix(float seconds, Ending ending = Ending::Once, int channels = 1);

  // Lays in a mono sound; pan runs from -1 (left) to 1.
  Mix& Add(float at, const Samples& sound, float level = 1, float pan = 0);
  // The same sound again and again, each time `fade` times as loud as before.
  Mix& Repeat(float at, float every, int count, const Samples& sound, float level = 1,
              float fade = 1);
  // The echo of a room that dies away in `seconds`.
  Mix& Room(float amount, float seconds = 0.9f);
  // The result at the given loudness, or lower where a peak would pass kHighestPeak.
  Samples Finish(float loudness = kUsualLoudness);

 private:
  Samples samples_;
  Ending ending_;
};

class Reverb;

// The samples of a Mix with Ending::Loop, a Room and a Finish, made a piece at a time, so that a
// long tune never lies whole in memory. It keeps only where each sound goes: a sound is made when
// it is first heard and dropped once it has not been heard for a while.
class LoopMix {
 public:
  // Makes a sound by its number. It is asked again after a sound was dropped, so it must make the
  // same each time, and it runs wherever the loop is read.
  using SoundMaker = std::function<Samples(std::size_t sound)>;

  LoopMix(float seconds, int channels, SoundMaker make);
  ~LoopMix();

  // A sound that lasts `frames`.
  LoopMix& Add(float at, std::size_t sound, std::size_t frames, float level = 1, float pan = 0);
  LoopMix& Room(float amount, float seconds = 0.9f);
  // What Finish would scale the loop by. It goes through the whole loop once.
  float MeasureGain(float loudness = Mix::kUsualLoudness) const;
  LoopMix& Finish(float gain);

  // Plays the loop once through, from its beginning or from any frame to its end.
  class Reading {
   public:
    explicit Reading(const LoopMix& mix, std::size_t from = 0);
    ~Reading();
    // The next `frames` or, at the end, fewer.
    Samples Next(std::size_t frames);

   private:
    const LoopMix& mix_;
    std::size_t next_ = 0;
    std::vector<Reverb> rooms_;
    std::map<std::size_t, std::pair<Samples, std::size_t>> made_;
  };

 private:
  struct Laid {
    std::size_t frame;
    std::size_t sound;
    std::size_t frames;
    std::array<float, 2> gains;
  };
  // The sounds made so far, each with the frame past which it was last heard.
  using Made = std::map<std::size_t, std::pair<Samples, std::size_t>>;

  // The sounds without the room, at frames `first` on, past the end from the start again.
  Samples Dry(std::size_t first, std::size_t count, Made& made) const;
  // Each channel's room as it stands at a frame, from the echo of what came before it.
  std::vector<Reverb> RoomsAt(std::size_t frame) const;

  std::size_t frames_;
  int channels_;
  SoundMaker make_;
  std::vector<Laid> laid_;
  float roomAmount_ = 0;
  float roomSeconds_ = 0;
  // Each channel's room as it stands at the start: in the echo of the loop's own end.
  std::vector<Reverb> openingRooms_;
  float gain_ = 1;
};

}  // namespace dunholt::synth
