/*
 * Checks which clips the sound managers play, how loud they are and what remains afterwards. The
 * fixture listens to the sounds the engine reports and keeps their clip names and the last volume,
 * so most tests call a manager and then read those. Volume changes arrive through the game events,
 * as they would from a settings screen. Several managers are reached through Instance(), so the
 * tests also check that a second one does not stay and that a destroyed one stops listening.
 */
#include "framework/audio/audio_manager.h"

#include "content/framework/screen.h"
#include "content/kit/kit.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/button_sounds.h"
#include "framework/audio/spare_audio_managers.h"
#include "framework/events/game_event.h"
#include "shell/save/data_manager.h"
#include "shell/save/player_prefs.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using Names = std::vector<std::string>;

class AudioManagerTest : public GameTest {
 protected:
  AudioManagerTest() {
    // This notes sounds as they start. What is still playing is asked of Audio::Sounding()
    // instead.
    Audio::Played().Subscribe(scene, [this](const PlayedSound& sound) {
      heard.push_back(sound.clip);
      lastVolume = sound.volume;
    });
  }

  // The clip carries just a name to be recognised by.
  static AudioClip Clip(const char* name) { return {name, 1, {}}; }
  static SettingPrefs& Settings() { return DataManager::Instance()->SettingPrefs(); }

  AudioManager& AddManagerOf(const SoundList& list) {
    return *scene
                .BuildChild("AudioManager",
                            [&](SceneObject& object) {
                              auto& manager = object.Add<AudioManager>(list);
                              manager.sfxSource = object.Add<AudioSource>();
                              manager.SparySource = object.Add<AudioSource>();
                              manager.security = object.Add<AudioSource>();
                            })
                .Get<AudioManager>();
  }

  // Declared first, so the scene exists when the constructor's body subscribes with it.
  SceneObject& scene = LaunchEmpty();
  Names heard;
  float lastVolume = 0;
};

TEST_F(AudioManagerTest, KeysAreExactAndTheFirstEntryOfAKeyWins) {
  // The second "Cash" entry is reported as an error with this text, which must be allowed before
  // the manager is made.
  AllowError("Sound same key name! : Cash");
  static const SoundList list{
      {{.keyName = "Cash", .clip = Clip("first"), .Volume = 0.8f},
       {.keyName = "Cash", .clip = Clip("second")},
       {.keyName = "Step", .useRandom = true, .randomClips = {Clip("a"), Clip("b"), Clip("c")}}}};
  Settings().sound = 0.5f;
  AudioManager& audio = AddManagerOf(list);
  StepFrames();

  audio.PlayOneShot("Cash");
  // The wrong case throws instead of falling silent, and the check below shows that nothing was
  // played for it.
  EXPECT_THROW(audio.PlayOneShot("cash"), std::runtime_error);
  EXPECT_EQ(heard, Names{"first"});
  // The entry's volume times the setting: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(lastVolume, 0.4f);

  for (int i = 0; i < 300; ++i) audio.PlayOneShot("Step");
  // A fair pick gives each clip about 100 of the 300 plays. The margin of 30 is more than three
  // standard deviations, so chance alone seldom fails it.
  for (const char* clip : {"a", "b", "c"}) EXPECT_NEAR(std::ranges::count(heard, clip), 100, 30);
}

TEST_F(AudioManagerTest, TheFirstManagerStaysAndOnlyTheSprayIgnoresTheSetting) {
  AddAudioManager(scene);
  const Ref<AudioManager> first = AudioManager::Instance();
  AddAudioManager(scene);
  StepFrames(2);
  // The second manager is gone after two frames, and the instance is still the first.
  ASSERT_EQ(scene.GetAllInChildren<AudioManager>(Inactive::Include), std::vector{first});

  const float spray = first->SparySource->volume;
  GameEvent::ChangeSound.Raise(0.1f);
  EXPECT_EQ(first->sfxSource->volume, 0.1f);
  EXPECT_EQ(first->security->volume, 0.1f);
  // The spray source keeps the volume it had, while the other two take the setting as it is.
  EXPECT_EQ(first->SparySource->volume, spray);

  first->PlaySpray();
  first->PlaySecurityGate(true);
  StepSeconds(10);
  // Stops the other sounds but not the gate's alarm, which still sounds after ten seconds and ends
  // when the gate is told so.
  first->StopSound();
  EXPECT_EQ(Audio::Sounding(), Names{"GateAlarm"});
  first->PlaySecurityGate(false);
  EXPECT_EQ(Audio::Sounding(), Names{});
}

TEST_F(AudioManagerTest, MusicFadesInToItsShareOfTheSettingAndTheDanceTrackRunsUnheard) {
  AddMusicManager(scene);
  const Ref<MusicManager> music = MusicManager::Instance();
  StepSeconds(0.77);
  // Measured partway through the fade: by then the volume is near half of its final 0.5.
  EXPECT_NEAR(music->audioSource->volume, 0.25f, 0.06f);
  StepSeconds(400);
  // Long after the fade the volume has stayed put and the music still plays.
  EXPECT_EQ(music->audioSource->volume, 0.5f);
  EXPECT_TRUE(music->audioSource->IsPlaying());

  GameEvent::ChangeMusic.Raise(0.6f);
  // Music plays at half its setting, so 0.6 gives 0.3.
  EXPECT_FLOAT_EQ(music->audioSource->volume, 0.3f);
  // The dance track already runs at volume 0, so it is playing before it is heard.
  EXPECT_TRUE(music->audioSource_Dance->IsPlaying());
  EXPECT_EQ(music->audioSource_Dance->volume, 0);
}

TEST_F(AudioManagerTest, AButtonHasOneVoice) {
  using namespace kit;
  AddAudioManager(scene);
  const auto coin = [](SceneObject& button) { button.Add<PaymentButton>(PayMentSoundType::cents); };
  Row(MainButton("Plain", "A"), MainButton("Cents", "B").With(coin))
      .At(anchor::kCenter)
      .AddTo(AddScreen(scene));
  Play("wait 0.1\ntap Plain\nheard Button");
  // The first check used up the one sound of the tap, so asking again must fail. A button that
  // played twice would pass here.
  EXPECT_NE(PlayError("heard Button"), "");
  // A payment button plays its coin in place of the usual button sound, not on top of it.
  EXPECT_EQ(Play("tap Cents\nsounds").at(0), Json::Array({"Coin"}));
}

TEST_F(AudioManagerTest, TheSpareManagersLeaveNothingBehind) {
  const Ref<SoundManager> spare = SoundManager::Instance();
  spare->PlayOneShot("Punch");
  // An unknown key is passed over here, where AudioManager throws.
  spare->PlayOneShot("Nothing");
  spare->PlayOneShotFire("Clean");
  EXPECT_EQ(heard, (Names{"Punch", "Clean"}));
  StepSeconds(3.1);
  // Whatever the manager added beneath itself for these sounds is gone after about three seconds.
  EXPECT_EQ(spare->Object().ChildCount(), 0);

  SceneObject& object = scene.BuildChild("Quorl", [](SceneObject& built) {
    built.Add<SoundConfig>().listSfx = {{TypeSound::Coin, Clip("coin")}};
    auto& manager = built.Add<AudioManagerQuorl>();
    manager.bgmSource = built.Add<AudioSource>();
    manager.sfxSource = built.Add<AudioSource>();
  });
  StepFrames();
  GameEvent::ChangeSound.Raise(0.2f);
  object.Get<AudioManagerQuorl>()->PlayOneShot(TypeSound::Coin);
  // The entry sets no volume of its own, so the clip plays at the setting just raised.
  EXPECT_EQ(lastVolume, 0.2f);
  object.Destroy();
  StepFrames();
  // A listener left behind would be called for a destroyed manager at the next change of volume.
  EXPECT_FALSE(GameEvent::ChangeSound.HasListeners());
}

}  // namespace
}  // namespace dunholt
