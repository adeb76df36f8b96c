#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace dunholt {

struct AudioClip::Data {
  std::string name;
  float seconds;
  Recipe recipe;
};

AudioClip::AudioClip(std::string name, float seconds, Recipe recipe)
    : data_(std::make_shared<Data>(Data{std::move(name), seconds, std::move(recipe)})) {}

const AudioClip::Data& AudioClip::Checked() const {
  if (!data_) Fail("An empty audio clip was used");
  return *data_;
}

const std::string& AudioClip::Name() const { return Checked().name; }
float AudioClip::Length() const { return Checked().seconds; }
Samples AudioClip::Render() const { return Checked().recipe(Length()); }

}  // namespace dunholt
