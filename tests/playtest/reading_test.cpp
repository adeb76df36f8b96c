#include "content/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/text/localisation.h"
#include "engine/ui/canvas.h"
#include "player/hud/floating_room.h"
#include "services/analytics.h"
#include "support/game_test.h"

namespace dunholt {
namespace {

using namespace kit;

void Crate(MeshBuilder& m) { m.Box(kZero, Vec3(1), Color::Hex(0xA0703C)); }

// An eye that looks along +z at a price card three metres ahead, and a screen with one label.
class ReadingTest : public GameTest {
 protected:
  void SetUp() override {
    SceneObject& scene = LaunchEmpty();
    scene.AddChild("Eye", {0, 1.5f, 0}).Add<Camera>();
    stand = scene.AddChild("Stand", {0, 1.5f, 3});
    AddInWorld(*stand, Label("Fresh bread").FontSize(40).Name("Tag"),
               {.metresPerUnit = 0.004f, .yaw = 180});
    SceneObject& canvas = scene.AddChild("Canvas");
    canvas.Add<ScreenCanvas>();
    screen = Layer({}).Name("Screen").Stretch().AddTo(canvas);
    Label("Your price 12").Name("Price").At(anchor::kBottomLeft, 200, 100).AddTo(*screen);
    StepFrames();
  }

  // A solid crate at that place.
  SceneObject& AddCrate(std::string name, Vec3 at) {
    SceneObject& crate = Scenes::Root().AddChild(std::move(name), at);
    crate.Add<BoxCollider>(Vec3(1));
    crate.Add<MeshRenderer>(CachedMesh(Crate));
    return crate;
  }

  Ref<SceneObject> stand;
  Ref<SceneObject> screen;
};

TEST_F(ReadingTest, SeesTheWorldsTextsOnlyWhenInSight) {
  Play("see Fresh bread\nsee Your price\nhidden Nowhere");
  EXPECT_NE(PlayError("unseen Fresh"), "");

  // Behind a crate.
  SceneObject& crate = AddCrate("Crate", {0, 1.5f, 1.5f});
  StepFrames();
  Play("unseen Fresh bread\nhidden Stand\nhidden Tag\nsee Your price");
  EXPECT_NE(PlayError("hidden Crate"), "");
  crate.Off();
  StepFrames();
  Play("see Fresh bread");

  // Under a card on the screen, and out of view.
  SceneObject& card = Swatch(kWhite, 4000, 4000, 0).Name("Card").AddTo(*screen);
  StepFrames();
  Play("unseen Fresh bread\nhidden Stand");
  card.Off();
  stand->SetLocalPosition({0, 1.5f, -3});
  StepFrames();
  Play("unseen Fresh bread\nhidden Stand");
}

TEST_F(ReadingTest, FindsWhatIsDrawnOverATextThatMustBeRead) {
  Play("uncovered\nuncovered Price");
  const auto over = [&](Element element) -> SceneObject& {
    SceneObject& object = element.AddTo(*screen);
    StepFrames();
    return object;
  };

  SceneObject& toast = over(Toast("Not enough mcoin").At(anchor::kBottomLeft, 180, 96));
  EXPECT_NE(PlayError("uncovered Price")
                .find("\"Your price 12\" (Canvas/Screen/Price) is "
                      "covered by Canvas/Screen/Toast"),
            std::string::npos);
  Play("uncovered Toast");
  toast.Off();

  // Faint, or beside the letters, or laid over them by design.
  SceneObject& faint = over(Swatch(kWhite, 300, 60).Fading(0.1f).At(anchor::kBottomLeft, 200, 90));
  SceneObject& beside = over(Swatch(kWhite, 60, 60).At(anchor::kBottomLeft, 520, 90));
  SceneObject& badge = over(Badge("New").LiesOver().At(anchor::kBottomLeft, 210, 100));
  Play("uncovered");
  for (SceneObject* each : {&faint, &beside, &badge}) each->Off();

  // What a dialog dims need not be read, but what lies over the dialog must not cover it.
  over(Backdrop());
  SceneObject& note = over(Label("Your cost 3").Name("Cost").At(anchor::kTopLeft, 200, -100));
  Play("uncovered");
  over(Toast("This spot is full").At(anchor::kTopLeft, 190, -96));
  EXPECT_NE(PlayError("uncovered").find("\"Your cost 3\""), std::string::npos);
  EXPECT_EQ(PlayError("uncovered").find("Your price"), std::string::npos);
  EXPECT_NE(PlayError("uncovered Cost"), "");

  // An excuse names what may lie over what, for a while.
  EXPECT_NE(PlayError("excuse Toast over Elsewhere\nuncovered"), "");
  Play("excuse Toast over Screen/Cost\nuncovered");
  note.Off();

  // A notice over the dialog, which is no part of it, cuts through a dimmed text that it covers
  // in part; one that covers it whole hides it.
  SceneObject& notice =
      Toast("Done").Name("Notice").At(anchor::kBottomLeft, 160, 96).AddTo(*screen->Parent());
  StepFrames();
  EXPECT_NE(PlayError("uncovered")
                .find("\"Your price 12\" (Canvas/Screen/Price) is covered by "
                      "Canvas/Notice"),
            std::string::npos);
  notice.Off();
  Swatch(kWhite, 400, 120).At(anchor::kBottomLeft, 180, 80).AddTo(*screen->Parent());
  StepFrames();
  EXPECT_EQ(PlayError("uncovered").find("Your price"), std::string::npos);
}

TEST_F(ReadingTest, FindsATextThatRunsPastItsButtonInAnyLanguage) {
  // Room for "Now", and not for "Maintenant"; a caption that hangs from its button fits where it
  // hangs.
  const Element button = Row(Label(Term("HUD/Now")).OneLine())
                             .Name("Now")
                             .Width(80)
                             .Height(56)
                             .Ground(theme::kAmber, 18)
                             .At(anchor::kTopRight, -300, -200);
  button.AddTo(*screen);
  HudButton("Gifts", Icon::Gift, Term("HUD/Gifts"), 64)
      .At(anchor::kTopRight, -100, -200)
      .AddTo(*screen);
  StepFrames();
  Play("uncovered");
  const std::string error = PlayError("fits");
  EXPECT_NE(error.find("\"Maintenant\" (Canvas/Screen/Now/Label) runs past the edge of its own "
                       "Canvas/Screen/Now in fr"),
            std::string::npos)
      << error;
  EXPECT_EQ(error.find("Gifts"), std::string::npos) << error;
  EXPECT_EQ(Localisation::Language(), Localisation::kEnglish);
  Play("fits Gifts");

  // In the language that is shown, the covering check finds it too, and every picture after a
  // watch.
  Row(Label("Fresh bread for all").OneLine())
      .Name("Narrow")
      .Width(70)
      .Ground(theme::kAmber, 18)
      .At(anchor::kTopLeft, 300, -300)
      .AddTo(*screen);
  StepFrames();
  EXPECT_NE(PlayError("uncovered").find("runs past the edge of its own Canvas/Screen/Narrow"),
            std::string::npos);
  Play("watch fits");
  EXPECT_NE(PlayError("shot " + (Profile() / "a.png").string()).find("Canvas/Screen/Now in fr"),
            std::string::npos);
}

TEST_F(ReadingTest, FindsANoticeOverTheViewDrawnTooSmallToRead) {
  SceneObject& notice = Row(Label("This spot is full"))
                            .Name("Notice")
                            .Padding(20, 8)
                            .Ground(theme::kSmoke, 20)
                            .At(anchor::kBottom, 0, 40)
                            .AddTo(*screen);
  notice.Add<Floating>().body = notice.Get<Widget>();
  // Fine print elsewhere on the screen is no notice.
  Label("fine print").FontSize(8).At(anchor::kTopLeft, 100, -100).AddTo(*screen);
  StepFrames();
  Play("uncovered\nfits");

  // As small as it was once made to fit the free part of a page's title band.
  notice.SetLocalScale(0.3f);
  StepFrames();
  for (const char* check : {"uncovered", "fits"}) {
    EXPECT_NE(PlayError(check).find("\"This spot is full\" (Canvas/Screen/Notice/Label) is drawn "
                                    "too small to be read"),
              std::string::npos)
        << check;
  }
  // While it fades in it is not read yet.
  notice.Add<CanvasGroup>().SetAlpha(0.5f);
  StepFrames();
  Play("uncovered");
}

TEST_F(ReadingTest, FindsATextThatDoesNotFitTheRoomItWasGivenInAnyLanguage) {
  // Room for "On its way" on one line, and not for "Dalam perjalanan", however it shrinks; no
  // button or card under it that it could run past.
  Row(Caption(Term("HUD/Delivery")).FontSize(18).OneLine())
      .Name("Way")
      .Width(120)
      .At(anchor::kTopLeft, 300, -200)
      .AddTo(*screen);
  // A row that holds more than it has room for, and a badge that hangs past its corner by design.
  Row(Label("Milk").OneLine().Width(70), Label("Eggs").OneLine().Width(70))
      .Name("Goods")
      .Width(100)
      .Align(anchor::kLeft)
      .Add(Label("New").OneLine().At(anchor::kTopRight, 30, 10))
      .At(anchor::kTopLeft, 300, -400)
      .AddTo(*screen);
  StepFrames();
  const std::string error = PlayError("fits");
  EXPECT_NE(error.find("\"Dalam perjalanan\" (Canvas/Screen/Way/Label) does not fit the room it "
                       "was given in id: as small as it may shrink, it does not fit its own "
                       "rectangle"),
            std::string::npos)
      << error;
  // Told once, as no language changes it.
  EXPECT_NE(error.find("\"Eggs\" (Canvas/Screen/Goods/Label) does not fit the room it was given "
                       "in en: it spills out of Canvas/Screen/Goods"),
            std::string::npos)
      << error;
  EXPECT_EQ(error.find("Eggs", error.find("Eggs") + 1), std::string::npos) << error;
  EXPECT_EQ(error.find("On its way"), std::string::npos) << error;
  EXPECT_EQ(error.find("Milk"), std::string::npos) << error;
  EXPECT_EQ(error.find("New"), std::string::npos) << error;
  EXPECT_NE(PlayError("uncovered").find("\"Eggs\""), std::string::npos);
}

TEST_F(ReadingTest, FindsTheHudOverTheWorldWhereOneLooksAndOutlinesThroughIt) {
  Play("uncovered");
  SceneObject& hint = Toast("Hold the hand button to move it").At(anchor::kCenter).AddTo(*screen);
  StepFrames();
  EXPECT_NE(PlayError("uncovered").find("\"Fresh bread\""), std::string::npos);
  // After a watch, every picture also checks what covers the texts.
  Play("shot " + (Profile() / "a.png").string() + "\nwatch uncovered");
  EXPECT_NE(PlayError("shot " + (Profile() / "b.png").string()).find("Fresh bread"),
            std::string::npos);
  hint.Off();
  // A card beside a close-up lies over the world by design.
  Swatch(kWhite, 400, 200).LiesOver().At(anchor::kCenter).AddTo(*screen);
  StepFrames();
  Play("uncovered\nunseen Fresh bread");
  screen->Find("Swatch")->Off();

  // A highlighted crate behind the card: its line shows through the card where the crate's
  // edge crosses the text.
  SceneObject& crate = AddCrate("Crate", {0.6f, 1.5f, 5});
  auto& outline = crate.Add<Outline>();
  outline.SetHighlighted(true);
  StepFrames();
  EXPECT_NE(PlayError("uncovered").find("covered by the outline of Crate"), std::string::npos);
  outline.onTop = false;
  Play("uncovered");
}

TEST_F(ReadingTest, ChecksLengthsPreferencesAndAnalytics) {
  Preferences().SetString("price_7", "2.5");
  Preferences().SetString("theme", "dark blue");
  AnalyticsService::Instance().SetCollectionEnabled(true);
  AnalyticsService::Instance().LogEvent("buy_shelf", {{"id", 4}, {"where", "store"}});
  StepFrames(3);
  Play(R"(preference price_7 == 2.5
      preference price_7 > 2
      preference theme == dark blue
      preference missing == null
      logged buy_shelf
      logged buy_shelf id=4 where=store)");
  for (const auto& [lines, reason] : std::initializer_list<std::pair<const char*, const char*>>{
           {"preference price_7 == 3", "it is 2.5"},
           {"preference missing != null", "not stored"},
           {"logged buy_shelf id=5", "the buy_shelf events had {\"id\":4,\"where\":\"store\"}"},
           {"logged sell_shelf", "no sell_shelf event"},
           {"logged buy_shelf id", "not NAME=VALUE"},
       }) {
    EXPECT_NE(PlayError(lines).find(reason), std::string::npos)
        << lines << ": " << PlayError(lines);
  }
}

}  // namespace
}  // namespace dunholt
