/*
 * Checks small framework parts in a test world: singletons, a state machine, a display loader, a
 * coin stock, a pool, typed events and shared previews. The tests hang components on objects under
 * Scenes::Root(), drive them directly or by letting frames pass, and look at which objects
 * survive, show or listen. Where order matters, callbacks append to the fixture's journal string,
 * which is compared as a whole.
 */
#include "engine/scene/templates.h"
#include "engine/world_test.h"
#include "framework/effects/gold_manager.h"
#include "framework/events/server.h"
#include "framework/object_display_loader.h"
#include "framework/oxa_pool.h"
#include "framework/singleton.h"
#include "framework/vessa_state_machine.h"
#include "framework/widgets/model_preview.h"
#include "framework/widgets/small_widgets.h"

namespace dunholt {
namespace {

using BuildingBlocks = WorldTest;

// Keeper must outlive a scene load, while Local goes with its scene and is replaced by the next
// one's.
struct Keeper : SingletonDontDestroy<Keeper> {};
struct Local : SingletonNormal<Local> {};

// The first object asks for both managers before their own turn.
const SceneDefinition kManagers("TestManagers", [](SceneObject& scene) {
  scene.AddChild("early").Add<Probe>().onCreated = [] { Keeper::Instance(), Local::Instance(); };
  scene.AddChild("keeper").Add<Keeper>();
  scene.AddChild("local").Add<Local>();
});
const Template kCoin("TestCoin", [](SceneObject& root) { root.Add<GoldFly>(); });

TEST_F(BuildingBlocks, AManagerFoundEarlyStillSurvivesAndItsDuplicateGoes) {
  // A missing Local gives an empty reference; unlike Keeper at the end of this test, it is not
  // made on demand.
  EXPECT_FALSE(Local::Instance());
  Scenes::Load("TestManagers");
  Step();
  const Ref<Keeper> keeper = Keeper::Instance();
  const Ref<Local> local = Local::Instance();
  // The name shows that the early call found the scene's own object instead of making a
  // Keeper_Singleton.
  EXPECT_EQ(keeper->Object().name, "keeper");

  Scenes::Load("TestManagers");
  Step();
  EXPECT_TRUE(keeper && Keeper::Instance() == keeper);
  EXPECT_FALSE(Scenes::Root().Find("keeper"));
  EXPECT_TRUE(!local && Local::Instance());

  // Replacing the world takes the old Keeper with it, so the next Instance() has to create one.
  world.emplace();
  EXPECT_EQ(Keeper::Instance()->Object().name, "Keeper_Singleton");
}

// Asleep gets no state object in the test, so asking for it is an error.
DUNHOLT_ENUM(Mood, Calm, Cross, Asleep);
struct Actor : VessaStateMachine<Mood, Actor> {};
struct MoodState : VessaStateBehaviour<Mood, Actor> {
  MoodState(Mood mood, std::string& journal) : mood(mood), journal(journal) {}
  Mood KEY() const override { return mood; }
  bool CanExitState() const override { return mood != Mood::Cross; }
  void OnEnterState() override { journal += fmt::format("+{}", EnumName(mood)); }
  void OnExitState() override { journal += fmt::format("-{}", EnumName(mood)); }

  Mood mood;
  std::string& journal;
};

TEST_F(BuildingBlocks, StatesSwitchOnlyWhenAllowedOrForced) {
  auto& actor = Scenes::Root().AddChild("actor").Add<Actor>();
  for (const Mood mood : {Mood::Calm, Mood::Cross}) {
    actor.Object().AddChild("state").Add<MoodState>(mood, journal);
  }
  actor.InitStates();
  actor.OnStateUpdate();
  // Calm is already current, so the first two requests leave no trace; Cross is entered, and the
  // last Calm is refused because Cross may not exit.
  for (const Mood mood : {Mood::Calm, Mood::Calm, Mood::Cross, Mood::Calm}) actor.ChangeState(mood);
  EXPECT_THROW(actor.ChangeState(Mood::Asleep), std::runtime_error);
  EXPECT_EQ(TakeJournal(), "+Calm-Calm+Cross");
  // Forcing skips CanExitState but still runs the exit and entry hooks.
  actor.ForceToStartState();
  EXPECT_EQ(journal, "-Cross+Calm");
  EXPECT_EQ(actor.PreState(), Mood::Cross);
}

TEST_F(BuildingBlocks, ADisplayModelIsLoadedAnewAtEveryShowing) {
  auto& loader = Scenes::Root().AddChild("owner").Add<ObjectDisplayLoader>("TestCoin");
  loader.OnDisplayLoaded.Subscribe(*this, [&] { journal += "x"; });
  Step(2);
  const Ref<SceneObject> first = loader.Display();
  loader.Off();
  loader.On();
  Step(2);
  EXPECT_EQ(journal, "xx");
  EXPECT_FALSE(first);
  EXPECT_EQ(loader.Object().ChildCount(), 1);
}

TEST_F(BuildingBlocks, CoinsComeFromAFixedStock) {
  SceneObject& purse = Scenes::Root().BuildChild(
      "purse", [](SceneObject& root) { root.Add<GoldManager>().animatedCoinPrefab = "TestCoin"; });
  for (int round = 0; round < 2; ++round) {
    // Passes 15, yet ten coins appear; the second round can get ten again because the first ten
    // went back into stock.
    GoldManager::Instance()->SpawnGold(kUp, purse, 1, 15);
    EXPECT_EQ(purse.GetAllInChildren<GoldFly>().size(), 10);
    Run(1);
    EXPECT_FALSE(purse.GetInChildren<GoldFly>());
  }
}

TEST_F(BuildingBlocks, TheSimplePoolHandsOutWhatWasHiddenLast) {
  auto& pools = Scenes::Root().AddChild("pools").Add<OxaPoolManager>();
  SceneObject& first = pools.GetFromPool("TestCoin");
  SceneObject& second = pools.GetFromPool("TestCoin");
  first.Off();
  second.Off();
  EXPECT_EQ(&pools.GetFromPool("TestCoin"), &second);
  EXPECT_TRUE(second.IsActive() && !first.IsActive());
}

TEST_F(BuildingBlocks, ATypedEventReachesShownListenersOnly) {
  EXPECT_FALSE(Server::HadListener<OnVideoLoaded>());
  auto& ads = Scenes::Root().AddChild("ads").Add<LoadingAds>();
  ads.objVideo = ads.Object().AddChild("video");
  ads.objLoading = ads.Object().AddChild("spinner");
  EXPECT_TRUE(Server::HadListener<OnVideoLoaded>());
  Server::Get<OnVideoLoaded>().Dispatch(true);
  // A hidden listener misses the second event, so the flags from the first stay. IsActiveSelf is
  // needed below because the parent is now off.
  ads.Off();
  Server::Get<OnVideoLoaded>().Dispatch(false);
  EXPECT_TRUE(ads.objVideo->IsActiveSelf() && !ads.objLoading->IsActiveSelf());
}

TEST_F(BuildingBlocks, APreviewIsSharedUntilItsLastUserHidesIt) {
  auto& manager = Scenes::Root().AddChild("previews").Add<ModelUIManager>();
  manager.lstModelUIList.push_back(manager.Object().Add<ModelUIList>());
  const auto first = manager.GetRenderTexture("ModelUI", "TestCoin", "1");
  const auto again = manager.GetRenderTexture("ModelUI", "TestCoin", "1");
  EXPECT_TRUE(first.firstSpawn && !again.firstSpawn && first.item == again.item);
  // Two requests took the preview, so the first hide leaves one user and the second turns it off.
  manager.HideModel("TestCoin", "1");
  EXPECT_TRUE(first.item->IsShown());
  manager.HideModel("TestCoin", "1");
  EXPECT_FALSE(first.item->IsShown());
  EXPECT_FALSE(manager.GetRenderTexture("Other", "TestCoin", "1").item);
  EXPECT_TRUE(TakeError("Can't find ModelUIList"));
}

}  // namespace
}  // namespace dunholt
