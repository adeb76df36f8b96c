/*
 * Draws small scenes and checks the pixels or the frame's counters. Put adds meshes to the
 * fixture's world, in front of a camera at the origin that looks along +z. ColorAt takes a new
 * picture on each call, so a change to the scene between two calls must show in the second, while
 * Stats draws a frame and returns its counts. Unlit paints let a pixel be compared with the
 * paint's own colour.
 */
#include "engine/motion/animator.h"
#include "engine/render/environment.h"
#include "engine/render/gl.h"
#include "engine/render/particles.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace dunholt {
namespace {

using RendererTest = RenderTest;

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

TEST_F(RendererTest, EveryQualityShowsXToTheRightYUpAndTheNearerInFront) {
  Put(Cube(Unlit(kRed)), {2, 1, 5});
  Put(Cube(Unlit(kBlue), {40, 40, 1}), {0, 0, 9});
  for (const auto quality : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
    Renderer::SetQuality(quality);
    const Bitmap picture = Shoot();
    // Row 0 is the top of the 320 by 180 picture, so (225, 57) lies right of and above the centre.
    // The next two points are its reflections across the middle, which would turn red if an axis
    // were flipped.
    EXPECT_TRUE(IsAlike(picture.At(225, 57), kRed));
    EXPECT_TRUE(IsAlike(picture.At(95, 57), kBlue));
    EXPECT_TRUE(IsAlike(picture.At(225, 123), kBlue));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
  }
}

TEST_F(RendererTest, AFrameFillsTheWindowAtEverySizeAlsoWhenDrawnSmaller) {
  Renderer::SetQuality(RenderQuality::Low);
  // The slab spans 0 to 40 in x and y, so its corner is at the centre of the view and it fills
  // just the upper right quarter.
  Put(Cube(Unlit(kRed), {40, 40, 1}), {20, 20, 5});
  for (const glm::ivec2 size : {glm::ivec2(kWidth, kHeight), glm::ivec2(1500, 1000)}) {
    Screen::Resize(size.x, size.y);
    Stats();
    Bitmap pixels = Bitmap::Sized(2, 1);
    // OpenGL counts rows from the bottom. The first read is the window's last pixel at the top
    // right, which a smaller picture would miss if it were not stretched. The second is a third of
    // the way up, below the slab.
    glReadPixels(size.x - 1, size.y - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixel(0, 0));
    glReadPixels(size.x - 1, size.y / 3, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixel(1, 0));
    EXPECT_EQ(pixels.At(0, 0), kRed);
    EXPECT_EQ(pixels.At(1, 0), kBlack);
  }
}

TEST_F(RendererTest, OnlyTheLowQualityHasHardEdges) {
  // Tilted by 20 degrees, the edges cross the pixel grid, so smoothing has to produce greys
  // between the white cube and the black background.
  Put(Cube(Unlit(kWhite)), {0, 0, 3}).Object().SetEuler({0, 0, 20});
  for (const auto quality : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
    Renderer::SetQuality(quality);
    const auto greys = std::ranges::count_if(Shoot().rgba, [](int v) { return v > 30 && v < 225; });
    EXPECT_EQ(greys > 100, quality != RenderQuality::Low);
  }
}

TEST_F(RendererTest, ThePictureFollowsMovesMeshesHidingAndDestruction) {
  const Vec3 left{-2, 0, 5}, right{2, 0, 5}, outOfView{0, 0, -5};
  MeshRenderer& other = Put(Cube(Unlit(kBlue)), left);
  MeshRenderer& cube = Put(Cube(Unlit(kRed)), outOfView);
  EXPECT_TRUE(IsAlike(ColorAt(right), kBlack));
  // The cube has already been left out of one picture, so a renderer that was out of view must be
  // picked up again when it moves.
  cube.Object().SetPosition(right);
  EXPECT_TRUE(IsAlike(ColorAt(right), kRed));
  cube.SetMesh(Cube(Unlit(kGreen)));
  EXPECT_TRUE(IsAlike(ColorAt(right), kGreen));

  other.Object().Destroy();
  // Destruction is carried out by a later step, not by the call. This makes three steps of 1/60 s.
  Wait(0.05f);
  EXPECT_TRUE(IsAlike(ColorAt(left), kBlack));
  cube.Off();
  EXPECT_TRUE(IsAlike(ColorAt(right), kBlack));
  // Moved while it is off, the cube must appear at its new place and not where it was last drawn.
  cube.Object().SetPosition(left);
  cube.On();
  EXPECT_TRUE(IsAlike(ColorAt(left), kGreen));
  camera.layers = MaskOf(3);
  EXPECT_TRUE(IsAlike(ColorAt(left), kBlack));
}

TEST_F(RendererTest, AMirroredFaceStillFacesTheSameWay) {
  MeshBuilder builder;
  builder.Panel(kZero, {1, 1}, Unlit(kRed));
  SceneObject& panel = Put(builder.Build(), {0, 0, 3}).Object();
  // The panel faces +z, away from the camera, and its back is not drawn.
  EXPECT_TRUE(IsAlike(ColorAt(kForward), kBlack));
  panel.SetEuler({0, 180, 0});
  // A negative scale reverses the order of a triangle's corners on the screen. Without allowance
  // for that, the panel would be dropped as a back face although it has been turned to the camera.
  panel.SetLocalScale({-1, 1, 1});
  EXPECT_TRUE(IsAlike(ColorAt(kForward), kRed));
}

TEST_F(RendererTest, TintTakesMarkedVerticesOrElseTheWholeMesh) {
  MeshBuilder builder;
  builder.Box({-1, 0, 0}, kOne, Tinted(Unlit(kWhite)));
  builder.Box({1, 0, 0}, kOne, Unlit(kWhite));
  // One of the two boxes is marked with Tinted, so the other stays white. The next mesh has no
  // marked vertices and takes the tint as a whole.
  Put(builder.Build(), {0, 1, 6}).tint = kRed;
  Put(Cube(Unlit(kWhite)), {0, -1, 6}).tint = kGreen;
  EXPECT_TRUE(IsAlike(ColorAt({-1, 1, 6}), kRed));
  EXPECT_TRUE(IsAlike(ColorAt({1, 1, 6}), kWhite));
  EXPECT_TRUE(IsAlike(ColorAt({0, -1, 6}), kGreen));
}

// Plain faces are drawn by a program that reads no labels.
TEST_F(RendererTest, ALabelShowsOnItsFaceBesidePlainFacesOfTheSameMesh) {
  MeshBuilder builder;
  builder.Panel({-0.6f, 0, 0}, {1, 1}, Unlit(kGreen));
  builder.Label({0.6f, 0, 0}, {1, 1}, "🟥", kWhite, Unlit(kBlue));
  // The half turn brings the faces to the camera and also swaps their sides: the green panel built
  // at x = -0.6 is seen at 0.6.
  Put(builder.Build(), {0, 0, 4}).Object().SetEuler({0, 180, 0});
  EXPECT_TRUE(IsAlike(ColorAt({0.6f, 0, 4}), kGreen));
  const Color label = ColorAt({-0.6f, 0, 4});
  // The glyph is a red square on a blue face. Without its label this point would be plain blue.
  // The limits are loose because the glyph's exact red depends on the font.
  EXPECT_GT(label.r, 0.6f);
  EXPECT_LT(label.b, 0.4f);
}

TEST_F(RendererTest, GlassAndFadedMeshesBlendFromBackToFrontAndHideNothing) {
  // The nearest slab is added first, so drawing in order of creation would give another colour.
  Put(Cube(Unlit(kRed), {9, 9, 0.1f}), {0, 0, 3}).tint.a = 0.5f;
  Put(Cube(Unlit(kGreen.WithAlpha(0.5f)), {9, 9, 0.1f}), {0, 0, 5});
  Put(Cube(Unlit(kBlue)), {0, 0, 7});
  // From the back: blue, then half green gives (0, 0.5, 0.5), then half red gives (0.5, 0.25,
  // 0.25).
  EXPECT_TRUE(IsAlike(ColorAt(kForward), {0.5f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, ThousandsOfDifferentMovingMeshesShareOneDrawCall) {
  std::vector<MeshPtr> kinds;
  for (int i = 0; i < 80; ++i) kinds.push_back(Cube(Color(i / 80.f, 1, 1), Vec3(0.1f)));
  // A grid of 60 columns and 50 rows, small enough to fit the view at a distance of 6, since the
  // triangle count below expects each cube to be drawn.
  for (int i = 0; i < 3000; ++i)
    Put(kinds[i % 80], {i % 60 * 0.15f - 4.5f, i / 60 * 0.11f - 2.7f, 6});
  EXPECT_EQ(Stats().triangles, 3000 * 12);
  // Moving each cube between the two frames shows that sharing one call does not depend on the
  // scene standing still.
  for (const Ref<MeshRenderer>& unit : root.GetAllInChildren<MeshRenderer>()) {
    unit->Object().SetPosition(unit->Object().Position() + kForward);
  }
  EXPECT_EQ(Stats().drawCalls, 1);
  camera.Object().SetEuler({0, 180, 0});
  EXPECT_EQ(Stats().triangles, 0);
}

TEST_F(RendererTest, BonesCarryTheirOwnVertices) {
  // The second bone names its parent by index, so Hand hangs from Body. Wave raises Hand by 2
  // within a second.
  auto rig = std::make_shared<Rig>(std::vector<Bone>{{"Body"}, {"Hand", 0}});
  rig->Add({.name = "Wave"}).Move("Hand", {{0, kZero}, {1, {0, 2, 0}}});
  MeshBuilder builder;
  builder.Box({-1, 0, 0}, kOne, Unlit(kBlue));
  // Edit changes just the vertices made inside its callback: the red box follows bone 1 and the
  // blue one does not.
  builder.Edit([](Vertex& vertex) { vertex.bone = 1; },
               [&] {
                 builder.Box({1, 0, 0}, kOne, Unlit(kRed));
               });
  MeshRenderer& figure = Put(builder.Build(), {0, 0, 6});
  figure.skeleton = figure.Object().Add<Animator>(rig);
  // A mesh without a skeleton, to show that the pose does not spill over to its neighbours.
  Put(Cube(Unlit(kGreen)), {3, 0, 7});
  EXPECT_TRUE(IsAlike(ColorAt({1, 0, 6}), kRed));

  // At the end of the clip the red box is 2 higher and has left its old place, while the blue and
  // green ones stand still.
  figure.skeleton->Sample("Wave", 1);
  EXPECT_TRUE(IsAlike(ColorAt({1, 2, 6}), kRed));
  EXPECT_TRUE(IsAlike(ColorAt({1, 0, 6}), kBlack));
  EXPECT_TRUE(IsAlike(ColorAt({-1, 0, 6}), kBlue));
  EXPECT_TRUE(IsAlike(ColorAt({3, 0, 7}), kGreen));
}

// Somebody who walks up to the camera fades, and what he holds with him, so that he never fills it;
// one who only passes at arm's length is seen through.
TEST_F(RendererTest, AFigureNearTheEyeFadesOutWithWhatItHolds) {
  camera.figureFadeDistance = 0.9f;
  auto rig = std::make_shared<Rig>(std::vector<Bone>{{"Body"}});
  MeshRenderer& body = Put(Cube(Unlit(kRed), {0.5f, 1.7f, 0.3f}), {0, -0.8f, 3});
  body.skeleton = body.Object().Add<Animator>(rig);
  // The hand's height cancels the body's -0.8, so the basket is at y = 0 and 0.3 nearer to the
  // camera than the body's middle. It has no skeleton of its own and must fade with the figure
  // that it hangs from.
  SceneObject& hand = body.Object().AddChild("Hand", {0.2f, 0.8f, -0.3f});
  AddModel(hand, "Basket", Cube(Unlit(kGreen), Vec3(0.2f)));
  Put(Cube(Unlit(kBlue), {6, 6, 0.1f}), {0, 0, 6});
  EXPECT_TRUE(IsAlike(ColorAt({0, 0, 2.85f}), kRed));

  const auto seen = [&](float distance) {
    body.Object().SetPosition({0, -0.8f, distance});
    // The body is 0.3 thick, so its front face is 0.15 before its middle. The second point is the
    // middle of the basket.
    return std::pair(ColorAt({0, -0.1f, distance - 0.15f}), ColorAt({0.2f, 0, distance - 0.3f}));
  };
  const auto [gone, basketGone] = seen(0.42f);
  EXPECT_TRUE(IsAlike(gone, kBlue));
  EXPECT_TRUE(IsAlike(basketGone, kBlue));
  const auto [faint, basketFaint] = seen(0.7f);
  // Halfway through the fade both the figure and the wall behind it must contribute to the pixel.
  EXPECT_GT(faint.r, 0.2f);
  EXPECT_GT(faint.b, 0.2f);
  EXPECT_GT(basketFaint.g, 0.2f);
  EXPECT_GT(basketFaint.b, 0.2f);

  // A distance of zero turns fading off, so the same place shows a solid figure.
  camera.figureFadeDistance = 0;
  EXPECT_TRUE(IsAlike(seen(0.7f).first, kRed));
}

TEST_F(RendererTest, ALabelBehindAFadingFigureShowsThroughIt) {
  camera.figureFadeDistance = 0.9f;
  auto rig = std::make_shared<Rig>(std::vector<Bone>{{"Body"}});
  MeshRenderer& body = Put(Cube(Unlit(kRed), {0.5f, 1.7f, 0.3f}), {0, -0.8f, 0.7f});
  body.skeleton = body.Object().Add<Animator>(rig);
  Put(Cube(Unlit(kBlue), {6, 6, 0.1f}), {0, 0, 6});
  SceneObject& board = root.AddChild("Board", {0, 0, 1.5f});
  // The paper's 200 units become 0.8 in the world, on a board that stands behind the figure at 0.7
  // and before the wall at 6.
  board.SetLocalScale(0.004f);
  auto& label = board.Add<WorldCanvas>();
  auto& paper = board.AddChild("Paper").Add<Widget>();
  paper.SetSize({200, 200});
  paper.Object().Add<Image>().SetColor(kGreen);
  Wait(0.1f);
  ASSERT_TRUE(label.IsShown());

  const Color seen = ColorAt({0, 0, 1.5f});
  EXPECT_GT(seen.g, 0.2f) << "the figure's front hid the label";
  EXPECT_GT(seen.r, 0.1f) << "the figure is not drawn over it";
}

TEST_F(RendererTest, AWallHidesOnlyWhatIsWhollyBehindIt) {
  // The wall covers x from -4 to 0, and its front is at z = 3.9. The cube behind it is within that
  // outline, so the wall alone is counted.
  MeshRenderer& wall = Put(Cube(kBlue, {4, 20, 0.2f}), {-2, 0, 4});
  Put(Cube(kRed), {-2, 0, 8});
  EXPECT_EQ(Stats().meshes, 1);

  // One that peeps round the edge, and a poster on the wall itself.
  Put(Cube(Unlit(kRed)), {-0.4f, 0, 8});
  // The poster's back is at 3.896, just 0.004 before the wall. A coarse depth test would take it
  // for hidden.
  Put(Cube(Unlit(kGreen), {0.5f, 0.5f, 0.002f}), {-2, 0, 3.895f});
  EXPECT_EQ(Stats().meshes, 3);

  // With the wall as a ghost all four meshes count, the cube behind it included.
  wall.SetGhost(kGreen);
  EXPECT_EQ(Stats().meshes, 4);
}

TEST_F(RendererTest, DistanceAndCrowdingBringInTheFarVersion) {
  MeshBuilder builder;
  builder.Sphere(kZero, 0.2f, kWhite, 24);
  // The cube passed to Build is the far version, told from the ball by its 12 triangles.
  const MeshPtr ball = builder.Build(Cube(kWhite, Vec3(0.3f)));
  SceneObject& object = Put(ball, {0, 0, 6}).Object();
  EXPECT_EQ(Stats().triangles, ball->TriangleCount());
  object.SetPosition({0, 0, 20});
  EXPECT_EQ(Stats().triangles, 12);
  object.SetPosition({0, 0, 300});
  EXPECT_EQ(Stats().triangles, 0);

  // The first ball is still at 300, where it is not drawn, so it does not add to the 400. The
  // limit allows 250 triangles a ball on average.
  for (int i = 0; i < 400; ++i) Put(ball, {i % 20 * 0.2f - 2, i / 20 * 0.2f - 2, 6});
  const RenderStats crowded = Stats();
  EXPECT_EQ(crowded.meshes, 400);
  EXPECT_LE(crowded.triangles, 100'000);
}

TEST_F(RendererTest, RenderersSurviveTheStoreStartingAfresh) {
  Put(Cube(Unlit(kRed)), {-2, 0, 5});
  MeshRenderer& changing = Put(nullptr, {2, 0, 5});
  MeshData heavy = Cube(Unlit(kGreen))->Data();
  // The added vertices belong to no triangle, so the cube looks the same while each round brings
  // 100,000 vertices to store, a million in all. The red cube, which never changes, must stay
  // intact throughout.
  heavy.vertices.resize(100'000);
  for (int i = 0; i < 10; ++i) {
    changing.SetMesh(MakeMesh(heavy));
    ASSERT_TRUE(IsAlike(ColorAt({-2, 0, 5}), kRed));
    ASSERT_TRUE(IsAlike(ColorAt({2, 0, 5}), kGreen));
  }
}

TEST_F(RendererTest, AnOutlineSurroundsTheChildrenAndShowsThroughOnlyWhenOnTop) {
  SceneObject& item = root.AddChild("Item", {0, 0, 5});
  AddModel(item, "Part", Cube(Unlit(kRed)));
  auto& outline = item.Add<Outline>();
  outline.width = 16;
  // The right edge of the cube's front face. From there, 3 pixels left is on the cube, 2 right is
  // within the outline and 7 right is beyond it.
  const Vec3 edge{0.5f, 0, 4.5f};
  EXPECT_TRUE(IsAlike(ColorAt(edge, 2), kBlack));

  outline.SetHighlighted(true);
  for (const auto quality : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
    Renderer::SetQuality(quality);
    for (const bool onTop : {true, false}) {
      outline.onTop = onTop;
      EXPECT_TRUE(IsAlike(ColorAt(edge, -3), kRed));
      EXPECT_TRUE(IsAlike(ColorAt(edge, 2), kGreen));
      EXPECT_TRUE(IsAlike(ColorAt(edge, 7), kBlack));

      MeshRenderer& wall = Put(Cube(Unlit(kBlue), {9, 9, 0.1f}), {0, 0, 2});
      EXPECT_TRUE(IsAlike(ColorAt(edge, 2), onTop ? kGreen : kBlue));
      // Otherwise this wall would also cover the cube in the following rounds.
      wall.Off();
    }
  }
  // The item has no mesh of its own, just a child with one, so nothing is left to outline.
  outline.coversChildren = false;
  EXPECT_TRUE(IsAlike(ColorAt(edge, 2), kBlack));
}

TEST_F(RendererTest, NightDarkensTheStreetButNotRoomsWindowsOrWhatLampsLight) {
  const Vec3 street{-4, 0, 6}, room{4, 0, 6}, window{0, 2, 6}, lampLit{0, -2, 6};
  for (const Vec3 at : {street, room, lampLit}) Put(Cube(kWhite), at);
  // Blue by day and red at night.
  Put(Cube(LitAtNight(kBlue, kRed)), window);
  root.Add<IndoorLight>(Bounds::Around(room, Vec3(1.1f)));
  // The lamp hangs one unit before its cube, so that it lights the side the camera sees.
  root.AddChild("Lamp", lampLit - kForward).Add<NightLight>().range = 2;
  auto& environment = root.Add<Environment>();
  environment.groundLevel = -9;
  // Without the fixture's black background the sky is visible. The point {2, 3, 6} used below has
  // no cube and shows that sky.
  camera.background.reset();

  environment.atmosphere = Atmosphere::AtHour(12);
  const Color roomByDay = ColorAt(room);
  EXPECT_GT(Brightness(ColorAt(street)), 0.75f);
  EXPECT_GT(Brightness(ColorAt({2, 3, 6})), 0.55f);
  EXPECT_LT(ColorAt(window).r, 0.05f);

  environment.atmosphere = Atmosphere::AtHour(23);
  EXPECT_LT(Brightness(ColorAt(street)), 0.5f);
  EXPECT_LT(Brightness(ColorAt({2, 3, 6})), 0.35f);
  EXPECT_TRUE(IsAlike(ColorAt(room), roomByDay));
  EXPECT_TRUE(IsAlike(ColorAt(window), kRed));
  EXPECT_GT(Brightness(ColorAt(lampLit)), 0.75f);
}

TEST_F(RendererTest, LinesAndParticlesShareACallAndStayBehindWalls) {
  auto& line = root.Add<LineRenderer>();
  line.points = {{-3, 1, 5}, {3, 1, 5}};
  line.width = 0.2f;
  line.color = kGreen;
  root.AddChild("Effect", {2, -1, 5})
      .Add<ParticleEmitter>(
          ParticleStyle{
              .shape = ParticleShape::Disc, .burst = 1, .speed = 0, .size = 1, .colors = {kRed}},
          true);
  // Seen from the origin, {-2, 1, 5} passes through {-1.2, 0.6, 3}, the middle of this cube, which
  // therefore covers that part of the line.
  Put(Cube(Unlit(kBlue)), {-1.2f, 0.6f, 3});
  Wait(1 / 60.f);
  EXPECT_TRUE(IsAlike(ColorAt({2, 1, 5}), kGreen));
  EXPECT_TRUE(IsAlike(ColorAt({-2, 1, 5}), kBlue));
  EXPECT_TRUE(IsAlike(ColorAt({2, -1, 5}), kRed));
  // One call for the cube and one for the line and the disc together.
  EXPECT_EQ(Renderer::LastStats().drawCalls, 2);
}

TEST_F(RendererTest, AnIconFillsItsPictureAndLeavesOutShadowsAndHiddenParts) {
  SceneObject& model = root.AddChild("Model", {30, 5, 0}, 77);
  AddModel(model, "Body", Cube(Unlit(kRed), {1, 3, 1}), {0, 4, 0});
  // If this cube or the shadow counted towards the framing, the body would shrink and rows 6 and
  // 57 would miss it.
  AddModel(model, "Hidden", Cube(kBlue, Vec3(9))).Off();
  AddShadow(model, {9, 9});
  // The model itself is off and must still be drawn, unlike the part that was switched off on its
  // own.
  model.Off();

  UseOffscreenContext();
  const Bitmap icon = Renderer::RenderIcon(model, {.pixels = 64});
  for (const int y : {6, 32, 57}) EXPECT_EQ(icon.At(32, y), kRed);
  EXPECT_EQ(icon.At(32, 0).a, 0);
  EXPECT_EQ(icon.At(5, 32).a, 0);
  // Soft edges keep their colour and do not darken.
  for (int x = 0; x < icon.width; ++x) {
    const Color pixel = icon.At(x, 32);
    // Smoothing may lower alpha but must not mix black into the red. Pixels with hardly any alpha
    // are too faint to compare.
    EXPECT_TRUE(pixel.a < 0.1f || IsAlike(pixel, kRed));
  }
}

TEST_F(RendererTest, AnOffScreenCameraMakesPicturesWithoutTakingTheScreen) {
  Put(Cube(Unlit(kRed)), {100, 0, 3});
  // BuildChild holds the hooks back until the callback has returned, so the camera is already
  // marked as off screen when they run.
  SceneObject& rig = root.BuildChild("Rig", [](SceneObject& object) {
    object.SetLocalPosition({100, 0, 0});
    auto& second = object.Add<Camera>();
    second.offScreen = true;
    second.background = kClear;
    object.Add<RenderTexture>(32, 32);
  });
  EXPECT_TRUE(IsAlike(ColorAt(kForward), kBlack));
  // The cube is out of the main camera's view, so these 12 triangles come from the second camera.
  EXPECT_EQ(Renderer::LastStats().triangles, 12);
  EXPECT_TRUE(glIsTexture(rig.Get<RenderTexture>()->TextureName()));

  const Bitmap picture = Renderer::RenderCamera(*rig.Get<Camera>(), 40, 30);
  EXPECT_EQ(picture.At(20, 15), kRed);
  EXPECT_EQ(picture.At(1, 1).a, 0);
}

TEST(MeshTest, BadIndicesAreRefused) {
  // Three vertices allow indices 0 to 2, so 3 is out of range. The next mesh has two indices,
  // which do not make a triangle.
  EXPECT_THROW(MakeMesh({std::vector<Vertex>(3), {0, 1, 3}}), std::runtime_error);
  EXPECT_THROW(MakeMesh({std::vector<Vertex>(3), {0, 1}}), std::runtime_error);
}

}  // namespace
}  // namespace dunholt
