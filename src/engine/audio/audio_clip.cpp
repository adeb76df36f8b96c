#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/core/log.h"

namespace dunholt {
namespace {

auto& ClipFolders() {
  static std::map<std::string, std::function<AudioClip(std::string_view)>> folders;
  return folders;
}

}  // namespace

ClipFolder::ClipFolder(std::string folder, std::function<AudioClip(std::string_view)> find) {
  ClipFolders().emplace(std::move(folder), std::move(find));
}

struct AudioClip::Data {
  std::string name;
  float seconds;
  Recipe recipe;
};

AudioClip::AudioClip(std::string name, float seconds, Recipe recipe)
    : data_(std::make_shared<Data>(Data{std::move(name), seconds, std::move(recipe)})) {}

AudioClip AudioClip::Find(std::string_view path) {
  for (const auto& [folder, find] : ClipFolders()) {
    if (path.starts_with(folder)) return find(path.substr(folder.size()));
  }
  return {};
}

const AudioClip::Data& AudioClip::Checked() const {
  if (!data_) Fail("An empty audio clip was used");
  return *data_;
}

const std::string& AudioClip::Name() const { return Checked().name; }
float AudioClip::Length() const { return Checked().seconds; }
Samples AudioClip::Render() const { return Checked().recipe(Length()); }

}  // namespace dunholt
