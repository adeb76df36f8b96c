/*
 * Gives each clip a name, a length and one way to make its samples, behind a shared pointer that
 * copies of a handle have in common. ClipFolder objects fill a table of folders, and Find passes
 * the rest of a path to the folder it begins with. Every accessor goes through Checked, so an
 * empty handle fails there.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/core/log.h"

namespace dunholt {
namespace {

auto& ClipFolders() {
  // Built on the first call, so a ClipFolder that is a global can register before main, whichever
  // file is initialised first.
  static std::map<std::string, std::function<AudioClip(std::string_view)>> folders;
  return folders;
}

}  // namespace

ClipFolder::ClipFolder(std::string folder, std::function<AudioClip(std::string_view)> find) {
  // A folder that is registered twice keeps its first function.
  ClipFolders().emplace(std::move(folder), std::move(find));
}

struct AudioClip::Data {
  std::string name;
  float seconds;
  Recipe recipe;
  Streamer streamer;
};

AudioClip::AudioClip(std::string name, float seconds, Recipe recipe)
    : data_(std::make_shared<Data>(Data{std::move(name), seconds, std::move(recipe), {}})) {}

AudioClip AudioClip::Streamed(std::string name, float seconds, Streamer streamer) {
  AudioClip clip;
  clip.data_ = std::make_shared<Data>(Data{std::move(name), seconds, {}, std::move(streamer)});
  return clip;
}

AudioClip AudioClip::Find(std::string_view path) {
  // Folders come in alphabetical order and the first match decides, so "A/" would take the paths
  // of "A/B/" too.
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
Samples AudioClip::Render() const {
  if (!Streams()) return Checked().recipe(Length());
  constexpr std::size_t kPieceFrames = kSampleRate;
  const std::unique_ptr<SampleStream> stream = Stream();
  Samples whole = stream->Next(kPieceFrames);
  // Only an empty piece ends the loop; a short one is joined and the next is asked for.
  for (Samples piece = stream->Next(kPieceFrames); piece.Frames() > 0;
       piece = stream->Next(kPieceFrames)) {
    whole.values.insert(whole.values.end(), piece.values.begin(), piece.values.end());
  }
  return whole;
}

bool AudioClip::Streams() const { return Checked().streamer != nullptr; }

std::unique_ptr<SampleStream> AudioClip::Stream(float from) const {
  if (!Streams()) Fail("\"{}\" is played whole, not streamed", Name());
  return Checked().streamer(Length(), from);
}

}  // namespace dunholt
