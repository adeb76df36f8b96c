#include "engine/render/camera.h"
#include "engine/ui/canvases.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"

namespace dunholt {
namespace {

constexpr float kMetresPerUnit = 0.004f;
constexpr Vec2 kLabel{200, 80};

// A label that faces the camera, seen by an eye at the origin that looks along +z.
class WorldLabelTest : public UiTest {
 protected:
  WorldCanvas& AddLabel(Vec3 position) {
    SceneObject& object = Scenes::Root().AddChild("label", position);
    object.SetLocalScale(kMetresPerUnit);
    auto& label = object.Add<WorldCanvas>();
    label.faceCamera = true;
    // Standing on its lower edge, as a bubble on its tail.
    Add<Image>(label, kLabel, {0, kLabel.y / 2});
    Step();
    return label;
  }

  // Of the screen, -1 at the bottom and 1 at the top.
  static float HeightOf(const WorldSheet& sheet, float y) {
    const Vec4 clip = kView.viewProjection * (sheet.toWorld * Vec4(0, y, 0, 1));
    return clip.y / clip.w;
  }

  static inline const View kView = MakeView({}, {1280, 720}, 0.1f, 100, 0);
};

TEST_F(WorldLabelTest, ALabelUnderTheTopBandComesDownWhileItsLowerEdgeIsInView) {
  constexpr float kClear = 0.15f;
  const float limit = 1 - 2 * kClear;
  struct Case {
    float height;
    float top;  // Of the screen, once clear of the band; 0 where it stays as it was.
  };
  // Below the band, rising into it, partly over the screen, and wholly over it.
  for (const Case& each : {Case{0.4f, 0}, Case{0.8f, limit}, Case{0.95f, limit}, Case{1.5f, 0}}) {
    SCOPED_TRACE(each.height);
    WorldCanvas& label = AddLabel({0, each.height, 2});
    const float before = HeightOf(*SheetInView(label, kView), kLabel.y);
    label.clearOfTop = kClear;
    const WorldSheet sheet = *SheetInView(label, kView);
    EXPECT_NEAR(HeightOf(sheet, kLabel.y), each.top != 0 ? each.top : before, 1e-3f);
    if (each.top != 0) {
      EXPECT_GT(before, limit);
    }
    // It is only moved, not turned or grown.
    EXPECT_NEAR(HeightOf(sheet, kLabel.y) - HeightOf(sheet, 0),
                HeightOf(*SheetInView(AddLabel({0, 0, 2}), kView), kLabel.y), 1e-3f);
  }
}

TEST_F(WorldLabelTest, AFarLabelKeepsTheLeastSizeItIsGiven) {
  for (const float distance : {2.f, 8.f, 20.f}) {
    SCOPED_TRACE(distance);
    WorldCanvas& label = AddLabel({0, 0, distance});
    label.leastPixelsPerUnit = 0.5f;
    const WorldSheet sheet = *SheetInView(label, kView);
    const float pixelsPerUnit =
        (HeightOf(sheet, kLabel.y) - HeightOf(sheet, 0)) * kView.size.y / 2 / kLabel.y;
    const float natural = kMetresPerUnit * kView.pixelsPerMetre / distance;
    EXPECT_NEAR(pixelsPerUnit, std::max(natural, 0.5f), 1e-3f);
  }
}

TEST_F(WorldLabelTest, ATagOverSomeoneFadesWithHimNearTheEye) {
  View view = kView;
  view.figureFade = 0.9f;
  struct Case {
    float ahead;  // From the eye, in metres.
    float least, most;
  };
  for (const Case& each : {Case{0.3f, 0, 0}, Case{0.7f, 0.1f, 0.9f}, Case{1.2f, 1, 1}}) {
    SCOPED_TRACE(each.ahead);
    WorldCanvas& tag = AddLabel({0, 0.1f, each.ahead});
    EXPECT_EQ(SheetInView(tag, view)->alpha, 1) << "only a tag over someone fades";
    tag.overFigure = true;
    const std::optional<WorldSheet> sheet = SheetInView(tag, view);
    const float alpha = sheet ? sheet->alpha : 0;
    EXPECT_GE(alpha, each.least);
    EXPECT_LE(alpha, each.most);
  }
}

}  // namespace
}  // namespace dunholt
