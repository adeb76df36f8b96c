// The frame for a character whose every stage is a component of its own.
#include "customers/navigation/npc_controller.h"
#include "engine/world_test.h"

namespace dunholt {
namespace {

// Appends its object's name and the event to a journal shared by the states, so the order of the
// changes can be compared as one string. The journal is borrowed and must outlive the state.
class NotedState : public NpcStateBase {
 public:
  explicit NotedState(std::string* journal) : journal_(journal) {}

  void OnEnter() override { *journal_ += Object().name + ".enter "; }
  void OnExit() override { *journal_ += Object().name + ".exit "; }
  Ref<NpcController> Controller() const { return npcController; }

 private:
  std::string* journal_;
};

class NpcControllerTest : public WorldTest {
 protected:
  NpcController& AddController(const std::string& name) {
    SceneObject& body = Scenes::Root().AddChild(name);
    auto& controller = body.Add<NpcController>();
    // The order fixes the index of each state: npc_go_to_market has to find "goToMarket" at 1.
    // Each state sits on a child of its own, whose name is what the journal shows.
    for (const char* state : {"none", "goToMarket", "buy"}) {
      controller.npcStates.push_back(body.AddChild(state).Add<NotedState>(&journal));
    }
    return controller;
  }
};

TEST_F(NpcControllerTest, StatesTakeTurnsAndKeepTheirFirstController) {
  NpcController& first = AddController("first");
  Step();
  EXPECT_EQ(TakeJournal(), "none.enter ");
  first.ChangeState(StateNpc::npc_go_to_market);
  first.ChangeState(StateNpc::npc_buy_product);
  EXPECT_EQ(TakeJournal(), "none.exit goToMarket.enter goToMarket.exit buy.enter ");
  EXPECT_EQ(first.NpcCurrentState(), StateNpc::npc_buy_product);

  NpcController& second = AddController("second");
  Step();
  // Throws away what the second character's first step noted.
  TakeJournal();
  const auto& shared = static_cast<const NotedState&>(*first.npcStates[1]);
  // Both controllers now hold the same state object. Changing to it through the second must not
  // replace the controller it took from the first.
  second.npcStates[1] = first.npcStates[1];
  second.ChangeState(StateNpc::npc_go_to_market);
  EXPECT_EQ(shared.Controller(), Ref<NpcController>(first));
}

TEST_F(NpcControllerTest, ADestinationWithinReachCallsBackAtOnce) {
  NpcController& controller = AddController("walker");
  controller.distanceToTarget = 1;
  Step();
  bool arrived = false;
  // The target is 0.5 away, inside the reach of 1, and no step follows, so the callback has to run
  // within SetDestination itself.
  controller.SetDestination({0.5f, 0, 0}, [&] { arrived = true; });
  EXPECT_TRUE(arrived);
}

}  // namespace
}  // namespace dunholt
