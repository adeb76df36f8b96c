// The little synthesiser that every sound is made with: three kinds of raw sound (a tone, a hiss
// and a vowel) and a mix that lays them out in time.
//
//   Mix(seconds).Add(0, Note(kBell, "E6")).Add(0.1f, Note(kBell, "G6")).Room(0.2f).Finish();
#pragma once

#include <initializer_list>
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

}  // namespace dunholt::synth
