// Plays the clips of a rig on a character or a prop. A frame only moves the play head and fires
// events, on screen or not; bones are posed when they are drawn or when something hangs from them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"

namespace dunholt {

class Animator : public Component {
 public:
  // `initial` plays when the object appears, unless a clip was started while it was hidden.
  // Disabling the component alone only pauses it.
  explicit Animator(std::shared_ptr<const Rig> rig, std::string initial = "");

  float speed = 1;
  // On real time, so it plays while the game stands still.
  bool unscaled = false;
  // With the name of each timed event that the play head passes.
  Event<std::string_view> signalled;
  // With the name of a clip that does not loop, when it has run to its end.
  Event<std::string_view> ended;

  // Cross-fades to the clip of that name, at once, so no trigger is ever left pending. A looping
  // clip that is already playing goes on. Throws for an unknown name.
  void SetTrigger(std::string_view clip);
  void CrossFade(std::string_view clip, float seconds);
  // Like SetTrigger; `onEnd` runs when the clip ends, unless another is started first.
  void Play(std::string_view clip, const Tracked& owner, std::function<void()> onEnd);
  // Stops and holds one moment of a clip. Works while disabled too.
  void Sample(std::string_view clip, float time);
  // Goes on from that moment, without firing the events between.
  void SetTime(float time);
  void SetFloat(std::string_view parameter, float value);

  // Calls back at every timed event of that name.
  void OnEvent(std::string name, Tracked& owner, std::function<void()> call);

  bool Has(std::string_view clip) const { return rig_->Find(clip) != nullptr; }
  float Length(std::string_view clip) const { return ClipNamed(clip).length; }
  // Empty before the first clip.
  std::string_view Current() const;

  // A new child that follows a bone whenever it has an active child of its own. `position` is in
  // the model's space, at rest.
  SceneObject& AddSocket(std::string name, int bone, Vec3 position, Quat rotation = kNoRotation);
  // For each bone, from the model's rest space to the present pose.
  std::span<const Mat4> BoneMatrices();

 private:
  struct Socket {
    Ref<SceneObject> object;
    int bone;
    Vec3 fromPivot;
    Quat rotation;
  };
  struct ObjectPart {
    Ref<SceneObject> object;
    PartPose rest;
  };

  void Shown() override;
  void Hidden() override;
  void LateFrame() override;

  const AnimationClip& ClipNamed(std::string_view name) const;
  void Start(const AnimationClip& clip, float fade);
  float StrideTime(float delta);
  void Advance(float seconds);
  bool FireEvents(float from, float to);
  void Finish();
  PartPose PoseOf(std::size_t part) const;
  void FindObjectParts();
  void PoseObjects();
  void Follow(const Socket& socket) const;

  std::shared_ptr<const Rig> rig_;
  std::string initial_;
  const AnimationClip* clip_ = nullptr;
  float time_ = 0;
  bool playing_ = false;
  // Counts starts, so that a callback that starts another clip is noticed.
  unsigned starts_ = 0;
  Handle endOwner_;
  std::function<void()> onEnd_;
  std::vector<std::pair<std::string, float>> parameters_;

  std::vector<PartPose> fadeFrom_;
  float fadeLength_ = 0;
  float fadeLeft_ = 0;

  const AnimationClip* stillClip_ = nullptr;
  float stillTime_ = 0;
  float stride_ = 1;
  std::optional<Vec3> lastPosition_;

  std::vector<Socket> sockets_;
  std::vector<ObjectPart> objectParts_;
  std::vector<Mat4> matrices_;
  bool matricesStale_ = true;
};

}  // namespace dunholt
