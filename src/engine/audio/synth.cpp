/*
 * Builds sounds out of sine partials, filtered noise and a synthetic voice, and lays them into
 * mixes with an echoing room and a final gain. Tone, Noise and Speak each fill one mono buffer
 * frame by frame; Mix adds such buffers into a whole sound held in memory, while LoopMix only
 * notes where sounds lie and renders a loop in pieces through Reading. In both, sounds are laid
 * first, then Room is applied, and the gain comes last. Filters, delays and reverbs carry state
 * from sample to sample, so each channel needs its own and must be fed in order.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace dunholt::synth {
namespace {

constexpr float kRate = kSampleRate;
constexpr float kTurn = 2 * kPi;
// Partials above this are left out: they would only sting, or fold back as false notes.
constexpr float kHighestHertz = 12000;
constexpr float kSixtyDecibelsDown = 0.001f;
constexpr float kInaudible = 1e-4f;

// Rounds to the nearest frame. The cast has no defined result for times well below zero, which is
// why both Add methods raise `at` to 0 first.
std::size_t FramesIn(float seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5f); }

Samples Silence(float seconds, int channels = 1) {
  return {channels, std::vector<float>(FramesIn(seconds) * channels)};
}

// The sine of a phase in 0..1, from a table.
float Sine(float phase) {
  // The table has two entries more than one turn: a phase of exactly 1 gives index 2048, and the
  // interpolation then still reads entry 2049.
  constexpr int kSize = 2048;
  static const auto kTable = [] {
    std::array<float, kSize + 2> table;
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::sin(kTurn * i / kSize);
    return table;
  }();
  const float place = phase * kSize;
  const int index = static_cast<int>(place);
  return kTable[index] + (kTable[index + 1] - kTable[index]) * (place - index);
}

// Takes off a single turn at most, so `step` must stay below 1 for the phase to remain in the
// range that Sine can look up.
void Turn(float& phase, float step) {
  phase += step;
  if (phase >= 1) phase -= 1;
}

// Rounds off both ends of a sound, so that neither clicks.
void FadeEnds(Samples& sound, float attack, float release) {
  const std::size_t count = sound.values.size();
  // Counted in samples, not frames, and cut to the length of the sound. A fade of no length skips
  // its loop, so ramp never divides by zero. Where the two fades overlap, both gains apply.
  const std::size_t rise = std::min(FramesIn(attack) * sound.channels, count);
  const std::size_t fall = std::min(FramesIn(release) * sound.channels, count);
  const auto ramp = [](std::size_t i, std::size_t length) {
    return 0.5f - 0.5f * std::cos(kPi * i / length);
  };
  for (std::size_t i = 0; i < rise; ++i) sound.values[i] *= ramp(i, rise);
  for (std::size_t i = 0; i < fall; ++i) sound.values[count - 1 - i] *= ramp(i, fall);
}

void Amplify(Samples& sound, float gain) {
  for (float& value : sound.values) value *= gain;
}

// Silence is left as it is, since its peak of 0 cannot be divided by.
void ScalePeakToOne(Samples& sound) {
  if (const float peak = Peak(sound); peak > 0) Amplify(sound, 1 / peak);
}

class LowPass {
 public:
  // The share of the remaining distance that the level covers in each sample: near 0 for a low
  // cutoff, nearer 1 for a high one. The level starts at 0 and carries over between calls, so one
  // filter serves one signal.
  explicit LowPass(float hertz) : share_(1 - std::exp(-kTurn * hertz / kRate)) {}
  float operator()(float input) { return level_ += share_ * (input - level_); }

 private:
  float share_;
  float level_ = 0;
};

// A state-variable filter, which stays stable while its centre moves.
class BandPass {
 public:
  float operator()(float input, float hertz, float sharpness) {
    // The tangent shoots up towards half the sample rate, so the centre is capped before it is
    // taken.
    const float g = std::tan(kPi * std::min(hertz, kHighestHertz) / kRate);
    const float damping = 1 / sharpness;
    const float band = (band_ + g * (input - low_)) / (1 + g * (g + damping));
    band_ = 2 * band - band_;
    low_ += 2 * g * band;
    // The raw band is `sharpness` times as loud as the input at the centre. Multiplying by the
    // damping brings that back to 1, so a sharper filter is narrower but not louder.
    return band * damping;
  }

 private:
  float band_ = 0;
  float low_ = 0;
};

class Delay {
 public:
  explicit Delay(std::size_t frames) : line_(frames) {}
  // This is the slot that the next Push overwrites, so a caller must read it before pushing to get
  // the full delay. The line needs at least one frame.
  float Oldest() const { return line_[next_]; }
  void Push(float value) {
    line_[next_] = value;
    if (++next_ == line_.size()) next_ = 0;
  }

 private:
  std::vector<float> line_;
  std::size_t next_ = 0;
};

}  // namespace

// Damped echoes side by side, then smeared by all-pass filters in a row.
class Reverb {
 public:
  // Reverbs of different `spread` sound unrelated, which makes a stereo room wide.
  Reverb(float seconds, int spread) {
    for (const int frames : {1171, 1327, 1439, 1583, 1721, 1867}) {
      // Longer lines come round less often, so they lose more on each trip, and all of them fall
      // to a thousandth in `seconds`. A line lasting a tenth of that time keeps 0.001^0.1, about
      // 0.5, per trip: ten trips give 0.001.
      const float feedback = std::pow(kSixtyDecibelsDown, (frames + spread) / (seconds * kRate));
      echoes_.push_back({Delay(frames + spread), LowPass(kDampingHertz), feedback});
    }
    for (const int frames : {563, 337, 131}) smears_.emplace_back(frames + spread);
  }

  float operator()(float input) {
    // The bass stays dry, or it turns to mud. The offset keeps tails out of slow subnormal numbers.
    input += kInaudible * kInaudible - bass_(input);
    // Only the echo is returned, not the input: nothing of a sound is heard before the shortest
    // line has come round. Callers add the result to the dry sound themselves.
    float sum = 0;
    for (Echo& echo : echoes_) {
      const float heard = echo.damping(echo.delay.Oldest());
      echo.delay.Push(input + heard * echo.feedback);
      sum += heard;
    }
    // Each stage feeds half of its delayed value back and takes half of what it stored off the
    // output. That passes all pitches equally loud but spreads them in time, so single echoes blur
    // together.
    for (Delay& smear : smears_) {
      const float delayed = smear.Oldest();
      const float fed = sum + delayed * 0.5f;
      smear.Push(fed);
      sum = delayed - fed * 0.5f;
    }
    return sum * 0.3f;
  }

 private:
  static constexpr float kDampingHertz = 4500;
  struct Echo {
    // The damping sits inside the feedback path, so treble is dulled again on each trip and dies
    // away sooner than the rest.
    Delay delay;
    LowPass damping;
    float feedback;
  };

  LowPass bass_{300};
  std::vector<Echo> echoes_;
  std::vector<Delay> smears_;
};

namespace {

// How far the fundamental turns in each frame.
std::vector<float> PhaseSteps(const Timbre& timbre, const Contour& hertz, float held,
                              std::size_t frames) {
  constexpr float kVibratoHertz = 5.2f;
  constexpr float kVibratoOnset = 0.4f;
  // One semitone up is a factor of about 1.0595, so the vibrato is given in semitones. At 0.5 a
  // note of 440 Hz swings by about 13 Hz either way, once the onset is over.
  constexpr float kSemitone = 0.0595f;
  std::vector<float> steps(frames);
  float wobble = 0;
  for (std::size_t i = 0; i < frames; ++i) {
    const float time = i / kRate;
    const float depth = timbre.vibrato * kSemitone * Clamp01(time / kVibratoOnset);
    // The contour is spread over the held time alone. During the release its progress is past 1,
    // where Contour::At stays on the last point.
    steps[i] = hertz.At(time / held) * (1 + depth * Sine(wobble)) / kRate;
    Turn(wobble, kVibratoHertz / kRate);
  }
  return steps;
}

// A sawtooth whose corner is rounded over one frame, so that it does not alias.
float Sawtooth(float phase, float step) {
  // Near the wrap, the squared terms bend both sides to 0 instead of letting the wave jump from 1
  // to -1: at phase 0 the value is -1 + 1, at phase 1 it is 1 - 1.
  const float value = 2 * phase - 1;
  if (phase < step) return value + std::pow(1 - phase / step, 2.f);
  if (phase > 1 - step) return value - std::pow(1 - (1 - phase) / step, 2.f);
  return value;
}

}  // namespace

// The points lie evenly over 0..1. With 100, 300 and 200, a progress of 0.75 gives place 1.5 and
// so 250. At the last point there is no next one to blend with, so it is returned directly; a
// single point is a constant.
float Contour::At(float progress) const {
  const float place = Clamp01(progress) * (points_.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= points_.size()) return points_.back();
  return Lerp(points_[index], points_[index + 1], place - index);
}

int KeyNamed(std::string_view name) {
  // The gaps stand for the black keys, so that a letter's index is its distance from C in
  // semitones: E is 4, F is 5, B is 11.
  constexpr std::string_view kLetters = "C D EF G A B";
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  // The length is tested first, so an empty name fails before any character of it is read.
  if (name.size() != 2u + altered || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
      name.back() > '9') {
    Fail("\"{}\" is not a note", name);
  }
  const int accidental = altered ? (name[1] == '#' ? 1 : -1) : 0;
  // A4 gives 12 * 5 + 9 = 69, the key that Frequency puts at 440 Hz; Bb3 gives 12 * 4 + 11 - 1 =
  // 58.
  return 12 * (name.back() - '0' + 1) + static_cast<int>(kLetters.find(name[0])) + accidental;
}

float Frequency(float key) { return 440 * std::exp2((key - 69) / 12); }

Samples Tone(const Timbre& timbre, const Contour& hertz, float seconds) {
  // The release is added after the held time, so the closing fade falls on the extra frames and
  // not on the note itself.
  Samples sound = Silence(seconds + timbre.release);
  const std::vector<float> steps = PhaseSteps(timbre, hertz, seconds, sound.Frames());
  const float highest = std::ranges::max(steps) * kRate;
  for (const Partial& partial : timbre.partials) {
    // Judged by the highest pitch the note reaches, vibrato included, so a partial is left out for
    // the whole note rather than vanishing in the middle of a glide.
    if (highest * partial.ratio > kHighestHertz) continue;
    const float decay =
        partial.ring > 0 ? std::pow(kSixtyDecibelsDown, 1 / (partial.ring * kRate)) : 1;
    float level = partial.level;
    float phase = 0;
    // Stopping once the level is inaudible saves work on long notes with short rings. It also
    // means that a partial with a level of zero or below adds nothing.
    for (std::size_t i = 0; i < steps.size() && level > kInaudible; ++i) {
      sound.values[i] += level * Sine(phase);
      Turn(phase, steps[i] * partial.ratio);
      level *= decay;
    }
  }
  FadeEnds(sound, timbre.attack, timbre.release);
  return sound;
}

Samples Note(const Timbre& timbre, std::string_view name, float seconds) {
  // Without a length the note lasts as long as its longest ring: rings of 0.5, 2 and 1 seconds
  // give 2. If no partial has a ring above 0, no length follows from them.
  if (seconds <= 0) seconds = std::ranges::max(timbre.partials, {}, &Partial::ring).ring;
  if (seconds <= 0) Fail("The note {} never dies away, so it needs a length", name);
  return Tone(timbre, Frequency(KeyNamed(name)), seconds);
}

Samples Noise(const Hiss& hiss) {
  constexpr float kEdge = 0.0015f;
  Samples sound = Silence(hiss.seconds);
  RandomSource random(hiss.seed);
  // Two in a row: one alone lets too much treble through to be soft.
  BandPass first, second;
  const float count = sound.values.size();
  for (std::size_t i = 0; i < sound.values.size(); ++i) {
    const float hertz = hiss.hertz.At(i / count);
    const float band = first(random.Range(-1.f, 1.f), hertz, hiss.sharpness);
    sound.values[i] = second(band, hertz, hiss.sharpness) * hiss.level.At(i / count);
  }
  FadeEnds(sound, kEdge, kEdge);
  // Scaling comes after the fades, so the loudest sample left is 1. The level contour therefore
  // only shapes the sound: doubling all its points changes nothing.
  ScalePeakToOne(sound);
  return sound;
}

Samples Speak(const Utterance& utterance) {
  constexpr float kThirdFormant = 2600;
  constexpr float kGrowlHertz = 32;
  constexpr float kBreath = 0.06f;
  Samples sound = Silence(utterance.seconds);
  RandomSource random;
  BandPass first, second, third;
  // The 12 Hz filter turns the noise into a slow drift of the pitch; the same noise, unfiltered,
  // is also the breath. `chest` puts back some of the low end that the formant filters take away.
  LowPass chest(400), unsteadiness(12);
  float phase = 0, rattle = 0;
  const float count = sound.values.size();
  for (std::size_t i = 0; i < sound.values.size(); ++i) {
    const float progress = i / count;
    const float noise = random.Range(-1.f, 1.f);
    // A perfectly steady pitch is what makes a voice sound like a machine.
    const float step = utterance.pitch.At(progress) * (1 + 0.7f * unsteadiness(noise)) / kRate;
    const float buzz =
        Sawtooth(phase, step) * (1 + utterance.growl * Sine(rattle)) + kBreath * noise;
    // `size` moves all three formants together but not the pitch, so the same utterance can come
    // from a larger or smaller throat without changing its melody.
    const float vowel =
        first(buzz, utterance.firstFormant.At(progress) * utterance.size, 5) +
        0.6f * second(buzz, utterance.secondFormant.At(progress) * utterance.size, 8) +
        0.15f * third(buzz, kThirdFormant * utterance.size, 10) + 0.15f * chest(buzz);
    sound.values[i] = vowel * utterance.level.At(progress);
    Turn(phase, step);
    Turn(rattle, kGrowlHertz / kRate);
  }
  FadeEnds(sound, 0.012f, 0.02f);
  ScalePeakToOne(sound);
  return sound;
}

namespace {

// Loudness, fed a piece at a time. It measures in whole blocks, so that any pieces give the same
// figure as the sound in one.
class LoudnessMeter {
 public:
  explicit LoudnessMeter(int channels) : channels_(channels), bass_(channels, LowPass(150)) {}

  void Add(const Samples& piece) {
    for (const float value : piece.values) {
      pending_.push_back(value);
      // A block is full after kBlockFrames frames of all channels. Pieces may end anywhere within
      // one, as the rest waits in `pending_`.
      if (pending_.size() == kBlockFrames * channels_) MeasurePending();
    }
  }

  float Level() {
    // Measures the unfinished last block too, which closes it, so Level belongs after the last
    // Add. The division is by a full window even then: a sound shorter than a tenth of a second
    // reads quieter.
    if (!pending_.empty()) MeasurePending();
    // The energy is averaged over the channels as well. A full-scale sine well above the bass
    // reads about -3 dB, and the small addend makes silence -120 dB instead of minus infinity.
    return 10 * std::log10(loudest_ / (kBlockFrames * kWindowBlocks * channels_) + 1e-12);
  }

 private:
  static constexpr std::size_t kBlockFrames = kSampleRate / 100;
  static constexpr std::size_t kWindowBlocks = 10;

  void MeasurePending() {
    // Takes the slot of the oldest of the ten blocks and clears it, so that the array holds the
    // latest tenth of a second and the window moves on by a hundredth at a time.
    double& energy = blocks_[measured_++ % kWindowBlocks] = 0;
    const std::size_t frames = pending_.size() / channels_;
    for (int channel = 0; channel < channels_; ++channel) {
      for (std::size_t frame = 0; frame < frames; ++frame) {
        const float value = pending_[frame * channels_ + channel];
        // Subtracting the low-passed signal leaves what lies above roughly 150 Hz, so deep bass
        // counts for little in the figure.
        const float heard = value - bass_[channel](value);
        energy += heard * heard;
      }
    }
    loudest_ = std::max(loudest_, std::reduce(blocks_.begin(), blocks_.end()));
    pending_.clear();
  }

  int channels_;
  std::vector<LowPass> bass_;
  std::vector<float> pending_;
  std::array<double, kWindowBlocks> blocks_{};
  std::size_t measured_ = 0;
  double loudest_ = 0;
};

// `pan` runs from -1, first channel only, to 1, second only. In the middle both get about 0.71 of
// the level, which keeps the summed power the same across the range. A mono mix ignores the pan.
std::array<float, 2> PanGains(int channels, float level, float pan) {
  const float angle = (pan + 1) * kPi / 4;
  return {channels == 1 ? level : level * std::cos(angle), level * std::sin(angle)};
}

constexpr int kStereoSpread = 29;

// Frames of the room's echo that a loop begins in.
std::size_t LeadInOf(float roomSeconds) { return FramesIn(2 * roomSeconds); }

// What Finish scales a mix by.
float FinalGain(float loudness, float measured, float peak) {
  // 20 dB are a factor of 10, so raising -30 to -18 dB takes about 4. The limit on the peak wins
  // if it is lower, and the sound then ends up quieter than asked. `peak` must be above 0; both
  // callers check.
  return std::min(std::pow(10.f, (loudness - measured) / 20), Mix::kHighestPeak / peak);
}

}  // namespace

float Loudness(const Samples& samples) {
  LoudnessMeter meter(samples.channels);
  meter.Add(samples);
  return meter.Level();
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float value : samples.values) peak = std::max(peak, std::abs(value));
  return peak;
}

Mix::Mix(float seconds, Ending ending, int channels)
    : samples_(Silence(seconds, channels)), ending_(ending) {}

Mix& Mix::Add(float at, const Samples& sound, float level, float pan) {
  const std::size_t frames = samples_.Frames();
  const int channels = samples_.channels;
  const std::array<float, 2> gains = PanGains(channels, level, pan);
  std::size_t frame = FramesIn(std::max(at, 0.f));
  // Each value counts as one frame, so `sound` has to be mono; the gains spread it over the
  // channels.
  for (const float value : sound.values) {
    if (frame >= frames) {
      if (ending_ == Ending::Once) break;
      // In a loop of 1000 frames, a sound of 300 laid at 900 puts its last 200 at the beginning. A
      // start beyond the end comes round in the same way.
      frame %= frames;
    }
    for (int channel = 0; channel < channels; ++channel) {
      samples_.values[frame * channels + channel] += value * gains[channel];
    }
    ++frame;
  }
  return *this;
}

Mix& Mix::Repeat(float at, float every, int count, const Samples& sound, float level, float fade) {
  for (int i = 0; i < count; ++i, level *= fade) Add(at + every * i, sound, level);
  return *this;
}

Mix& Mix::Room(float amount, float seconds) {
  const std::size_t frames = samples_.Frames();
  // A loop begins in the echo of its own end.
  const std::size_t leadIn = ending_ == Ending::Loop ? LeadInOf(seconds) : 0;
  for (int channel = 0; channel < samples_.channels; ++channel) {
    const auto at = [&](std::size_t frame) -> float& {
      return samples_.values[frame * samples_.channels + channel];
    };
    Reverb reverb(seconds, channel * kStereoSpread);
    // Feeds the loop's end to the reverb and drops the output, before any frame has been changed.
    // A lead-in longer than the loop goes round it several times: 2500 frames before a loop of
    // 1000 start at frame 500 and finish at 999.
    for (std::size_t back = leadIn; back > 0; --back) reverb(at(frames - 1 - (back - 1) % frames));
    // The reverb hears the dry value, as each frame is read before its echo is added. Sounds added
    // after this call stay dry.
    for (std::size_t frame = 0; frame < frames; ++frame) at(frame) += amount * reverb(at(frame));
  }
  return *this;
}

Samples Mix::Finish(float loudness) {
  constexpr float kFadedShare = 0.2f;
  // Only a sound that ends is faded, over its last fifth; a fade in a loop would be heard as a dip
  // at the seam. It comes before the measuring, so that the gain fits what is left.
  if (ending_ == Ending::Once) FadeEnds(samples_, 0, samples_.Duration() * kFadedShare);
  if (const float peak = Peak(samples_); peak > 0) {
    Amplify(samples_, FinalGain(loudness, Loudness(samples_), peak));
  }
  // Gives the samples away, so the mix is spent after this call.
  return std::move(samples_);
}

LoopMix::LoopMix(float seconds, int channels, SoundMaker make)
    : frames_(FramesIn(seconds)), channels_(channels), make_(std::move(make)) {}
LoopMix::~LoopMix() = default;

LoopMix& LoopMix::Add(float at, std::size_t sound, std::size_t frames, float level, float pan) {
  // Nothing is rendered here. `sound` is the number later handed to `make_`, and `frames` tells
  // how long it lasts, so that Dry can pass over sounds that miss a piece without making them.
  laid_.push_back({FramesIn(std::max(at, 0.f)), sound, frames, PanGains(channels_, level, pan)});
  return *this;
}

LoopMix& LoopMix::Room(float amount, float seconds) {
  roomAmount_ = amount;
  roomSeconds_ = seconds;
  // Renders the end of the loop as laid so far, so all sounds must have been added before; a later
  // one would be missing from the echo that the loop begins in.
  openingRooms_ = RoomsAt(0);
  return *this;
}

std::vector<Reverb> LoopMix::RoomsAt(std::size_t frame) const {
  std::vector<Reverb> rooms;
  if (roomSeconds_ == 0) return rooms;
  for (int channel = 0; channel < channels_; ++channel) {
    rooms.emplace_back(roomSeconds_, channel * kStereoSpread);
  }
  // With no loop or no echo to be heard, the rooms need no past, and rendering the lead-in is
  // saved.
  if (frames_ == 0 || roomAmount_ == 0) return rooms;
  // What came longer ago than the lead-in has died away in the room; before the start lies the
  // loop's own end.
  const std::size_t leadIn = LeadInOf(roomSeconds_);
  Made made;
  // Adding `frames_` first keeps the unsigned subtraction from going below zero. For frame 200 of
  // 1000 and a lead-in of 2500 it starts at 700, and 2500 frames on is 200 again.
  const Samples before = Dry((frame + frames_ - leadIn % frames_) % frames_, leadIn, made);
  for (int channel = 0; channel < channels_; ++channel) {
    for (std::size_t at = 0; at < leadIn; ++at) {
      rooms[channel](before.values[at * channels_ + channel]);
    }
  }
  return rooms;
}

float LoopMix::MeasureGain(float loudness) const {
  constexpr std::size_t kPieceFrames = kSampleRate;
  LoudnessMeter meter(channels_);
  float peak = 0;
  // A Reading applies `gain_` itself, so this has to run before Finish sets it, or the earlier
  // gain would be measured too. Reading in pieces avoids holding the whole loop.
  Reading reading(*this);
  for (Samples piece = reading.Next(kPieceFrames); piece.Frames() > 0;
       piece = reading.Next(kPieceFrames)) {
    meter.Add(piece);
    peak = std::max(peak, Peak(piece));
  }
  return peak > 0 ? FinalGain(loudness, meter.Level(), peak) : 1;
}

LoopMix& LoopMix::Finish(float gain) {
  gain_ = gain;
  return *this;
}

Samples LoopMix::Dry(std::size_t first, std::size_t count, Made& made) const {
  Samples piece{channels_, std::vector<float>(count * channels_)};
  // Each part of the piece that lies within the loop, by itself, in the order the sounds came.
  for (std::size_t done = 0; done < count;) {
    const std::size_t from = (first + done) % frames_;
    const std::size_t length = std::min(count - done, frames_ - from);
    for (const Laid& laid : laid_) {
      // Where past the end the sound has come round to this part again.
      for (std::size_t round = from; round < laid.frame + laid.frames; round += frames_) {
        // Positions here run on past the loop's end. With 1000 frames and a sound of 300 at 900, a
        // part from 0 to 500 misses it in the first round; in the second, 1000 to 1200 overlaps,
        // and values 100 to 299 land on frames 0 to 199.
        const std::size_t begin = std::max(round, laid.frame);
        const std::size_t end = std::min(round + length, laid.frame + laid.frames);
        if (begin >= end) continue;
        auto [entry, isNew] = made.try_emplace(laid.sound);
        // Made when a piece first needs it and then shared by all places where the same number is
        // laid.
        if (isNew) entry->second.first = make_(laid.sound);
        entry->second.second = first + count;
        const std::vector<float>& values = entry->second.first.values;
        // A sound that turns out shorter than its stated length simply ends early; a longer one is
        // cut off there.
        for (std::size_t at = begin; at < std::min(end, laid.frame + values.size()); ++at) {
          const float value = values[at - laid.frame];
          float* frame = &piece.values[(done + at - round) * channels_];
          for (int channel = 0; channel < channels_; ++channel) {
            frame[channel] += value * laid.gains[channel];
          }
        }
      }
    }
    done += length;
  }
  return piece;
}

// From the beginning, the rooms that Room prepared will do; from elsewhere the lead-in must be
// rendered anew. A start past the end is moved to the end, where Next has nothing left to give.
LoopMix::Reading::Reading(const LoopMix& mix, std::size_t from)
    : mix_(mix),
      next_(std::min(from, mix.frames_)),
      rooms_(next_ == 0 ? mix.openingRooms_ : mix.RoomsAt(next_)) {}
LoopMix::Reading::~Reading() = default;

Samples LoopMix::Reading::Next(std::size_t frames) {
  // A sound that comes again within this long is kept for it.
  constexpr std::size_t kKeptFrames = 8 * kSampleRate;
  // The last piece may be shorter, and after it pieces are empty, which is how MeasureGain knows
  // to stop. A Reading does not go round by itself.
  const std::size_t count = std::min(frames, mix_.frames_ - next_);
  Samples piece = mix_.Dry(next_, count, made_);
  for (std::size_t channel = 0; channel < rooms_.size(); ++channel) {
    for (std::size_t frame = 0; frame < count; ++frame) {
      float& value = piece.values[frame * mix_.channels_ + channel];
      value += mix_.roomAmount_ * rooms_[channel](value);
    }
  }
  next_ += count;
  // The stored position is the end of the last piece that used the sound. One last used in a piece
  // ending at 3 seconds is dropped once the reading is past 11, and is made again if needed later.
  std::erase_if(made_,
                [&](const auto& entry) { return entry.second.second + kKeptFrames < next_; });
  if (mix_.gain_ != 1) Amplify(piece, mix_.gain_);
  return piece;
}

}  // namespace dunholt::synth
