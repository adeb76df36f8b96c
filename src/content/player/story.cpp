// The opening story. Its pictures are the town itself: each page stands a few people in it and
// borrows the view, inside a storybook's border.
#include "content/art/palette.h"
#include "content/kit/kit.h"
#include "content/people/person.h"
#include "content/people/props.h"
#include "content/scenes/store_plan.h"
#include "engine/motion/tween_clip.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "player/menu/popup_story.h"

namespace dunholt {
namespace {

using namespace kit;
using namespace palette;
using people::CustomerLook;

constexpr float kFieldOfView = 42;
constexpr float kDriftSeconds = 14;
// Also the length of the Next button's punch in `BuildStory`, so a change here alters both.
constexpr float kFadeInSeconds = 0.6f;

// clang-format off
const people::Look kAunt = {
    .name = "AuntOlive", .skin = kSkinTones[1], .build = 1.2f, .hair = people::Hair::Bob,
    .hairColor = kHairColors[5], .eyewear = people::Eyewear::Glasses, .hat = people::Hat::SunHat,
    .hatColor = kYellow, .top = people::Top::Stripes, .topColor = kSnow, .trimColor = kAccent,
    .legs = people::Legs::Skirt, .legColor = kBrand, .shoeColor = kRed};
// clang-format on

// Its origin is its handle.
void Suitcase(MeshBuilder& m) {
  // The body reaches from 0.44 to 0.06 below the origin and the handle from 0.07 below to 0.01
  // above, so the two overlap by 0.01 and show no gap.
  m.Box({0, -0.25f, 0}, {0.16f, 0.38f, 0.54f}, kBrick, 0.03f);
  m.Box({0, -0.03f, 0}, {0.04f, 0.08f, 0.16f}, kCocoa, 0.01f);
  // The straps are 0.015 wider and higher than the body, so they stand out of its faces instead of
  // vanishing inside.
  for (const float z : {-0.16f, 0.16f})
    m.Box({0, -0.25f, z}, {0.175f, 0.395f, 0.04f}, kCocoa, 0.01f);
}

void AppleCrate(MeshBuilder& m) {
  m.Box({0, 0.1f, 0}, {0.54f, 0.2f, 0.38f}, kPine, 0.015f);
  m.Box({0, 0.1f, 0}, {0.55f, 0.025f, 0.39f}, kOak);
  for (int i = 0; i < 12; ++i) {
    // Four across and three deep: `i % 4` picks the column and the whole-number `i / 4` the row.
    // Apple 0 lies at x -0.1875, z -0.115, and apple 11 at 0.1875, 0.115. Their undersides, at
    // 0.17, sink below the crate's top at 0.2.
    const Vec3 apple{(i % 4 - 1.5f) * 0.125f, 0.235f, (i / 4 - 1) * 0.115f};
    m.Sphere(apple, 0.065f, kRed);
    m.Box(apple + Vec3(0.015f, 0.07f, 0), {0.04f, 0.012f, 0.022f}, kLeaf);
  }
}

// The clip is played over and over.
people::Person Actor(SceneObject& stage, const people::Look& look, plan::Spot spot,
                     const char* clip) {
  const people::Person person = people::AddPerson(plan::AddAt(stage, look.name, spot), look, clip);
  Animator& animator = person.animator;
  // Each end of the clip triggers it again. The handler keeps the bare pointer `clip`, so callers
  // must pass a string that lives on, as the literals here do.
  animator.ended.Subscribe(animator, [&animator, clip] { animator.SetTrigger(clip); });
  return person;
}

void Shopper(SceneObject& stage, int customer, plan::Spot spot, const char* clip, MeshPtr load) {
  AddModel(Actor(stage, CustomerLook(customer), spot, clip).leftHand, "Load", std::move(load));
}

// The second number of a spot is the turn in degrees, 0 looking along +z. The aunt's 340 faces the
// camera: its start is 3.3 to the left of her and 8.2 in front, a bearing of about 338.
void CastGoodOldDays(SceneObject& stage) {
  Actor(stage, kAunt, {{-0.3f, 0, 2.2f}, 340}, "Wave");
  Shopper(stage, 2, {{-1.5f, 0, 2.4f}, 60}, "Stand_Talk", people::FullBasketMesh());
  Shopper(stage, 9, {{0.9f, 0, 2.9f}, 290}, "Idle_1", people::ShoppingBagMesh());
  Shopper(stage, 4, {{1.7f, 0, 3.6f}, 280}, "Stand_Talk", people::FullBasketMesh());
}

// This camera stands on the other side, at a lower z than the aunt, hence her turn of 185.
void CastFarewell(SceneObject& stage) {
  const people::Person aunt = Actor(stage, kAunt, {{-5.2f, 0, 16.9f}, 185}, "Wave");
  AddModel(aunt.leftHand, "Suitcase", CachedMesh(Suitcase));
}

void CastBareShelves(SceneObject& stage) {
  Shopper(stage, 5, {{-1.0f, 0, -4.4f}, 20}, "Payment_Sad", people::EmptyBasketMesh());
  Shopper(stage, 8, {{1.3f, 0, -4.6f}, 330}, "Waiting_Tired", people::EmptyBasketMesh());
}

// The crate takes both arms, so it hangs from the driver's `carry` point and not from a hand.
void CastWelcome(SceneObject& stage) {
  const people::Person driver = Actor(stage, CustomerLook(6), {{-0.8f, 0, 3.1f}, 0}, "CarryIdle");
  AddModel(driver.carry, "Apples", CachedMesh(AppleCrate));
  Actor(stage, CustomerLook(1), {{-2.1f, 0, 2.3f}, 15}, "Wave");
  Actor(stage, CustomerLook(7), {{0.6f, 0, 2.3f}, 335}, "Payment_Happy");
}

struct Tableau {
  const char* term;
  void (*cast)(SceneObject& stage);
  // The camera drifts from the first place to the second, looking at the third.
  Vec3 from, to, subject;
};

// In the order of the story. The number of pages and of marks follows from this table, so a new
// row needs no other change here. On page 1 the camera moves 1 sideways, 0.2 down and 1 nearer in
// the 14 seconds.
constexpr Tableau kPages[] = {
    {"Story/Page 1", CastGoodOldDays, {-3.6f, 1.9f, 10.4f}, {-2.6f, 1.7f, 9.4f}, {-0.2f, 1.55f, 1}},
    {"Story/Page 2", CastFarewell, {-5.6f, 1.8f, 12.4f}, {-5.3f, 1.7f, 12.9f}, {-4.8f, 0.8f, 18}},
    {"Story/Page 3", CastBareShelves, {0.5f, 1.5f, -0.4f}, {-0.1f, 1.4f, -0.8f}, {-0.2f, 0.8f, -5}},
    {"Story/Page 4", CastWelcome, {-0.6f, 1.6f, 8.2f}, {-1.0f, 1.5f, 7.4f}, {-0.8f, 1.05f, 2}},
};

// Keeps a page's people and camera in the world for as long as the page is shown.
class Staging final : public Component {
 public:
  // Only a reference is kept, so the tableau must outlive the component, as the entries of
  // `kPages` do.
  explicit Staging(const Tableau& tableau) : tableau_(tableau) {}

 private:
  // The stage is built anew each time the page is shown, so the clips and the drift start from the
  // beginning.
  void Shown() override {
    stage_ = Scenes::Root().BuildChild("StoryStage", [this](SceneObject& stage) {
      tableau_.cast(stage);
      SceneObject& eye = stage.AddChild("StoryCamera", tableau_.from);
      auto& camera = eye.Add<VirtualCamera>();
      camera.fieldOfView = kFieldOfView;
      // No blend: the view cuts to the new place while the page's paper still covers it.
      camera.blendSeconds = 0;
      // The subject is an object of the stage, so the camera keeps turning to it as it drifts, and
      // both go when the stage does.
      camera.lookAt = stage.AddChild("Subject", tableau_.subject);
      tween::Move(eye, tableau_.to, kDriftSeconds).Eased(Ease::OutSine);
    });
  }

  void Hidden() override {
    if (!stage_) return;
    // Switched off first, so that the camera and the people are out of the view whenever `Destroy`
    // takes effect.
    stage_->Off();
    stage_->Destroy();
  }

  const Tableau& tableau_;
  Ref<SceneObject> stage_;
};

// The current page has a long mark, the others short ones: with four pages the row is 28 + 3 × 12
// + 3 × 8 = 88 wide.
Element PageMarks(int page) {
  Elements dots;
  for (int i = 0; i < std::ssize(kPages); ++i) {
    dots.push_back(Swatch(i == page ? theme::kTeal : theme::kRule, i == page ? 28 : 12, 12, 6));
  }
  return Row(dots).Gap(8);
}

// The picture comes up out of blank paper.
Element StoryPage(PopupStory& popup, int page) {
  const Element caption = Column(Heading(Term(kPages[page].term)).FontSize(26), PageMarks(page))
                              .Name("Caption")
                              .Gap(8)
                              .Padding(30, 14)
                              .Width(860)
                              .Ground(theme::kCream, 26)
                              .Shadow(14)
                              .At(anchor::kBottom, 0, 30);
  // The caption lies over the paper, so it can be read before the picture appears. The page starts
  // hidden, and `Staging` does its work only once it is shown.
  return Layer(Swatch(theme::kCream, 0, 0, 0).Name("Paper").Stretch(), caption)
      .Name("Page")
      .Hidden()
      .With([&popup, page](SceneObject& object) {
        object.Add<Staging>(kPages[page]);
        Image& paper = *object.Find("Paper")->Get<Image>();
        auto& clip =
            object.Add<TweenClip>([&paper] { return tween::Fade(paper, 0, kFadeInSeconds); });
        clip.playWhenShown = true;
        // The end of the fade reports to the same popup that turns the pages.
        clip.completed.Subscribe(popup, &PopupStory::OnTap);
        // Pages are added in order, so an index in `storylist` is a page number counted from 0.
        popup.storylist.push_back(clip);
      });
}

// The frame reaches 24 past each edge of the screen and is 40 thick, which leaves 16 of it in
// view.
Element Border() {
  constexpr float kBeyondScreen = 24;
  return Swatch(theme::kCream, 0, 0, 56).Stretch(-kBeyondScreen).With([](SceneObject& object) {
    ShapeStyle& style = object.Get<Image>()->EditStyle();
    style.hollow = true;
    style.border = kBeyondScreen + 16;
  });
}

void BuildStory(SceneObject& root) {
  auto& popup = root.Add<PopupStory>();
  Elements parts;
  for (int page = 0; page < std::ssize(kPages); ++page) parts.push_back(StoryPage(popup, page));
  // After the pages, so that the frame covers their edges; the button comes later still and lies
  // over both.
  parts.push_back(Border());
  parts.push_back(IconButton("Next", Icon::Right, theme::kGreen, 96)
                      .Pivot(anchor::kCenter)
                      .At(anchor::kBottom, 500, 84)
                      .Bind(popup.tapBtn)
                      .OnClick(popup, &PopupStory::NextStory)
                      .With([&popup](SceneObject& button) {
                        // The punch is only stored here; unlike a page's fade it is not set to
                        // play when shown.
                        popup.closeBtnAnim = button.Add<TweenClip>([&button] {
                          return tween::PunchRotation(button, {0, 0, -12}, kFadeInSeconds, 6);
                        });
                      }));
  Overlay(popup, Layer(parts).BlocksTouches());
}

const Template kStory("Popups/PopupStory", BuildStory);

}  // namespace
}  // namespace dunholt
