// Music written as text and played by the synthesiser. A song is sections; a section is a row of
// chords, one bar each (two joined by a comma share one), and lines that play over them.
//
// A line is steps parted by spaces and bars parted by "|", and repeats until its section is full:
//
//   F#4      that note                         .        a rest
//   1 3 5 7  that degree of the chord;         -        the step before goes on
//            8 is the octave                   >        a note that leads to the next chord
//   x        the whole chord                   * o      a strong and a soft drum stroke
//   a b c d  one note of the whole chord, from the lowest up
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"

namespace dunholt::synth {

struct Instrument {
  std::function<Samples(float hertz, float seconds)> sound;
  float level = 1;
  float pan = 0;
  // Chords and their degrees are played in the octave that starts on this note.
  std::string_view lowest = "C4";
};

// The sound of an instrument that simply plays a timbre.
std::function<Samples(float hertz, float seconds)> Playing(Timbre timbre);

struct Line {
  const Instrument* instrument;
  std::string_view steps;
  // Semitones.
  int transpose = 0;
};

struct Section {
  std::string_view chords;
  std::vector<Line> lines;
};

struct Song {
  float beatsPerMinute = 100;
  int beatsPerBar = 4;
  int stepsPerBeat = 2;
  // How late every second step comes, as a share of a step.
  float swing = 0;
  float room = 0.25f;
  float loudness = Mix::kUsualLoudness;
  int channels = 2;
  std::vector<Section> sections;
};

// The song as a loop. Its rendering throws for a chord, step or bar that is miswritten.
AudioClip SongClip(std::string name, Song song);

}  // namespace dunholt::synth
