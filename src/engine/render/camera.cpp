/*
 * Turns camera poses into view matrices and uses them to convert points between screen and world.
 * A system run in the Cameras phase moves the main camera's object to the live virtual camera and
 * back. Virtual cameras tell it how long the next change takes as they join or leave their roster,
 * and it notices the change itself by comparing handles. While the camera is away its own local
 * pose is kept as home, which the OwnLocalRotation pair works on instead of the object.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/stage.h"

namespace dunholt {
namespace {

CameraPose BlendPoses(const CameraPose& a, const CameraPose& b, float t) {
  return {Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t),
          Lerp(a.fieldOfView, b.fieldOfView, t)};
}

// Moves the main camera to the live virtual camera, and home again.
class CameraDirector : public System {
 public:
  void BlendNextChangeOver(float seconds) { nextBlendSeconds_ = seconds; }
  // The local pose that the camera keeps while it is away, if it is.
  CameraPose* HomeOf(const Camera& camera) {
    return camera_.Pointer() == &camera && home_ ? &*home_ : nullptr;
  }
  bool IsBlending(const Camera& camera) const {
    if (camera_.Pointer() != &camera) return false;
    // Between a change of virtual camera and the next Run the blend has not begun, so the answer
    // comes from the length it is going to have.
    return LiveHandle() != live_ ? nextBlendSeconds_ > 0 : elapsed_ < blendSeconds_;
  }

  void Run(Phase phase) override {
    if (phase != Phase::Cameras) return;
    Ref<Camera> main = Camera::Main();
    if (main && !main->followsVirtualCameras) main = nullptr;
    if (main != camera_) Adopt(main);
    if (!camera_) return;
    if (LiveHandle() != live_) BeginBlend();
    if (home_) Follow();
  }

 private:
  static Handle LiveHandle() { return VirtualCamera::Live().GetHandle(); }

  void Adopt(Ref<Camera> camera) {
    // Must come before camera_ changes, since it puts the old camera back.
    GoHome();
    camera_ = camera;
    // With no handle remembered, a virtual camera that is already live counts as a change in this
    // same Run, and the zero length below makes it a cut.
    live_ = {};
    blendSeconds_ = nextBlendSeconds_ = 0;
  }

  void BeginBlend() {
    const SceneObject& object = camera_->Object();
    // Only on leaving home: in a change from one virtual camera to another the object already
    // stands in a borrowed pose.
    if (!home_) home_ = {object.LocalPosition(), object.LocalRotation(), camera_->fieldOfView};
    // The pose as it is now, even halfway through a blend, so an interrupted blend goes on without
    // a jump.
    from_ = camera_->Pose();
    live_ = LiveHandle();
    blendSeconds_ = nextBlendSeconds_;
    elapsed_ = 0;
  }

  void Follow() {
    // Real time, so that the view also arrives under a dialog that pauses the game.
    elapsed_ += Time::RealDelta();
    // Eases in and out: 0.15 s into a blend of 0.6 s gives about 0.16, not 0.25. A length of 0
    // goes straight to 1 and never reaches smoothstep, which would divide by it.
    const float t = elapsed_ < blendSeconds_ ? glm::smoothstep(0.f, blendSeconds_, elapsed_) : 1;
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    if (!live && t >= 1) return GoHome();

    // At home first: the goal may hang below the camera, and home moves with its parent.
    PlaceAtHome();
    // Without a live virtual camera the goal is the camera's pose just after PlaceAtHome, which is
    // home in world space.
    const CameraPose pose = BlendPoses(from_, live ? live->Pose() : camera_->Pose(), t);
    camera_->Object().SetPosition(pose.position);
    camera_->Object().SetRotation(pose.rotation);
    camera_->fieldOfView = pose.fieldOfView;
  }

  void PlaceAtHome() {
    camera_->Object().SetLocalPosition(home_->position);
    camera_->Object().SetLocalRotation(home_->rotation);
    camera_->fieldOfView = home_->fieldOfView;
  }

  void GoHome() {
    if (camera_ && home_) PlaceAtHome();
    home_.reset();
    // Ends the blend for IsBlending as well.
    elapsed_ = blendSeconds_;
  }

  Ref<Camera> camera_;
  // A handle, since the Ref of a destroyed camera equals that of none.
  Handle live_;
  // The camera's own local pose, for as long as it is away.
  std::optional<CameraPose> home_;
  CameraPose from_;
  float blendSeconds_ = 0;
  float nextBlendSeconds_ = 0;
  float elapsed_ = 0;
};

}  // namespace

View MakeView(const CameraPose& pose, Vec2 pixels, float nearClip, float farClip,
              float orthographicSize) {
  pixels = glm::max(pixels, 1.f);
  const float aspect = pixels.x / pixels.y;
  const float top = orthographicSize;
  const Mat4 projection =
      top > 0 ? glm::orthoLH_NO(-top * aspect, top * aspect, -top, top, nearClip, farClip)
              : glm::perspectiveLH_NO(glm::radians(pose.fieldOfView), aspect, nearClip, farClip);
  const Mat4 toCamera = glm::translate(glm::mat4_cast(glm::inverse(pose.rotation)), -pose.position);
  // The projection's [1][1] is 1 / tan(half the field of view), or 1 / top when orthographic. At
  // 720 pixels high, 90 degrees gives 360 pixels per metre at one metre ahead; an orthographic
  // size of 5 gives 72 at any distance.
  return {.viewProjection = projection * toCamera,
          .eye = pose.position,
          .rotation = pose.rotation,
          .size = pixels,
          .pixelsPerMetre = projection[1][1] * pixels.y / 2,
          .orthographic = top > 0};
}

Ref<Camera> Camera::Main() { return Roster<Camera>::Newest(); }

CameraPose Camera::Pose() const { return {Object().Position(), Object().Rotation(), fieldOfView}; }

View Camera::ViewFor(Vec2 pixels) const {
  View view = MakeView(Pose(), pixels, nearClip, farClip, orthographicSize);
  view.layers = layers;
  view.figureFade = figureFadeDistance;
  return view;
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distanceAhead) const {
  const View view = ViewFor(Screen::Size());
  // In perspective a pixel covers more the further away it is: with 360 pixels per metre, 180
  // pixels off centre is 0.5 m at 1 m ahead and 1 m at 2 m.
  const float metresPerPixel = (view.orthographic ? 1 : distanceAhead) / view.pixelsPerMetre;
  return view.eye + view.rotation * Vec3((point - view.size / 2.f) * metresPerPixel, distanceAhead);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // At distance 0 this is the eye itself in perspective, but a point beside it in an orthographic
  // view, whose rays run parallel.
  const Vec3 origin = ScreenToWorld(point, 0);
  return {origin, Normalized(ScreenToWorld(point, 1) - origin)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  constexpr float kBesideTheEye = 1e-5f;
  const View view = ViewFor(Screen::Size());
  const Vec3 local = glm::inverse(view.rotation) * (point - view.eye);
  // Keeps the division finite for a point level with the eye; the z returned is still the true
  // one. Behind the eye the negative distance mirrors x and y, so check z before using them.
  const float distance = std::abs(local.z) < kBesideTheEye ? kBesideTheEye : local.z;
  const float scale = view.pixelsPerMetre / (view.orthographic ? 1 : distance);
  return {view.size / 2.f + Vec2(local) * scale, local.z};
}

bool Camera::Sees(const Bounds& bounds) const {
  return Frustum(ViewFor(Screen::Size()).viewProjection).Touches(bounds);
}

bool Camera::IsBlending() const { return World::Use<CameraDirector>().IsBlending(*this); }

Quat Camera::OwnLocalRotation() const {
  const CameraPose* home = World::Use<CameraDirector>().HomeOf(*this);
  return home ? home->rotation : Object().LocalRotation();
}

void Camera::SetOwnLocalRotation(Quat rotation) {
  if (CameraPose* home = World::Use<CameraDirector>().HomeOf(*this)) {
    // Follow puts the object at home before each blend step, so a rotation set on the object alone
    // would be lost.
    home->rotation = rotation;
    return;
  }
  Object().SetLocalRotation(rotation);
}

void Camera::Shown() {
  if (offScreen) return;
  Roster<Camera>::Join(*this);
  World::Use<CameraDirector>();
}

void Camera::Hidden() { Roster<Camera>::Leave(*this); }

Ref<VirtualCamera> VirtualCamera::Live() { return Roster<VirtualCamera>::Newest(); }

CameraPose VirtualCamera::Pose() const {
  const Vec3 position = Object().Position();
  return {position, lookAt ? LookRotation(lookAt->Position() - position) : Object().Rotation(),
          fieldOfView};
}

void VirtualCamera::Shown() {
  Roster<VirtualCamera>::Join(*this);
  World::Use<CameraDirector>().BlendNextChangeOver(blendSeconds);
}

void VirtualCamera::Hidden() {
  // Hiding one that is not live leaves the view alone, so it must not change the length. Asked
  // before leaving the roster, while this one can still be the live one.
  if (Live().Pointer() == this) World::Use<CameraDirector>().BlendNextChangeOver(blendSeconds);
  Roster<VirtualCamera>::Leave(*this);
}

}  // namespace dunholt
