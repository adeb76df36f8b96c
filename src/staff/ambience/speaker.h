// The loudspeaker in the street, its dancers, and the dialog in which a dance is paid for.
#pragma once

#include "framework/popups/popup.h"
#include "player/aim/item_raycast.h"

namespace dunholt {

class AudioSource;
class Bot;
class Button;

// Plays at the volume of the music setting.
class Speaker : public Component {
 public:
  Ref<AudioSource> musicSource;

 private:
  void Frame() override;
};

class SpeakerRayCast : public ItemRaycast {
 public:
  SpeakerRayCast() : ItemRaycast(ObjectType::Speaker) {}
};

// On the speaker. Its dancers are the bots among its children.
class MusicDance : public Component {
 public:
  std::vector<std::string> danceClips;

  // While this is set, the dance music fades with the player's distance.
  bool isPlayMusic = false;
  Ref<SceneObject> targetPlayer;
  float maxVolume = 1;
  float maxDistance = 10;

  // Starts the next dance, to its own music.
  void BotDancing();
  // Back to the background music.
  static void EndMusic();

 private:
  void Created() override;
  void Frame() override;

  std::vector<Ref<Bot>> botsDance;
  int currentIndex = -1;
};

class PopupHireSpeaker : public Popup<PopupHireSpeaker> {
 public:
  static constexpr const char* kTemplateName = "PopupSpeaker";
  // Mcoin.
  static constexpr int kPrice = 12;

  Ref<Button> freeButton;

  static void Show(MusicDance& musicDance);
  void DancerByDollar();
  void DancerByReward();
  void Dance();

 private:
  Ref<MusicDance> musicDance_1;
};

}  // namespace dunholt
