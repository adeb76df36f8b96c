// The cashiers for hire: the four characters of the pool "Cashiers", the spots where candidates
// wait by the checkout, and the two hiring dialogs.
#include "content/kit/claim_button.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/staff/incidents.h"
#include "content/staff/staff_kit.h"
#include "customers/npc/animation_character.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "framework/layers.h"
#include "staff/hiring/popup_hire_cashier.h"

namespace dunholt {
namespace {

using namespace kit;
using namespace staffing;

// Used twice: as the family name of kCashierModels and as the prefix of the path that BuildCashier
// hands to AddLegs. Both must stay the same text, or a cashier asks for a model that was never
// registered.
constexpr char kModelFolder[] = "Cashier Models";
constexpr float kPace = 1.5f;
constexpr float kSphereRadius = 0.35f;
// Shown only while seated at a register: just over the head, and smaller, since one reads it from
// the counter, close by.
constexpr WorldPlacement kSeatedTag = hud::ReadFromAfar(
    {.position = {0, people::kHeight + 0.16f, 0}, .metresPerUnit = 0.003f, .overFigure = true});

// Both template families take their names from this list, so a cashier and its model share one
// name. The ids start at 0, as CashierLook is given them.
std::vector<std::string> CashierNames() {
  std::vector<std::string> names;
  for (int id = 0; id < people::kCashierCount; ++id) {
    names.push_back(fmt::format("Char_Cashier_{}", id));
  }
  return names;
}

// Reads the last character of the name as a digit: "Char_Cashier_3" gives '3' - '0' = 3. This
// holds for ids 0 to 9, and the name must not be empty.
int IdOf(const SceneObject& root) { return root.name.back() - '0'; }

// The look is chosen from the object's name alone, so the object must still bear its template name
// when this runs.
void BuildCashierModel(SceneObject& model) {
  const people::Look& look = people::CashierLook(IdOf(model));
  const people::Person body = people::AddPerson(model, look, "Idle_1");
  auto& animation = model.Add<AnimationCashier>();
  animation.AnimatorChar = body.animator;
  animation.isMale = look.isMale;
  AddAimOutline(model);
}

// The name over the head, and under it the time left or the word for good.
SceneObject& AddInfor(SceneObject& root, Cashier& cashier) {
  // The holder starts switched off, so the tag can be built with the cashier and stay unseen until
  // something turns it on. The bindings leave the picture and texts in the Cashier's fields, to be
  // filled later; the portrait is built with empty art for that reason.
  SceneObject& holder = root.AddChild("Infor");
  holder.Off();
  const Element name = Row(Portrait(Art{}, 48).Bind(cashier.avatar),
                           Label().Ink(kWhite).OneLine().Bind(cashier.nameText))
                           .Gap(8);
  const Element tag = Column(Stack(name).Padding(6, 4, 16, 4).Ground(theme::kSmoke, 28),
                             TimeTag(cashier.timeRemain, cashier.foreverText));
  // Up at the height of a standing person's tag, it lay under the top bar when seen from the
  // counter.
  AddOverHead(holder, tag.Align(anchor::kCenter).Gap(4), kSeatedTag);
  return holder;
}

// The Cashier component is added first because its fields collect the parts made below, and
// AddInfor needs it to bind the texts.
void BuildCashier(SceneObject& root) {
  auto& cashier = root.Add<Cashier>();
  // For a root named "Char_Cashier_2" the path is "Cashier Models/Char_Cashier_2", the model with
  // the same id.
  cashier.navMeshAgent = AddLegs(root, fmt::format("{}/{}", kModelFolder, root.name), kPace);
  cashier.rigid = root.Add<RigidBody>();
  // With x and z locked, a push can turn the cashier about the upright axis but not tip it over.
  cashier.rigid->frozenRotation = {.x = true, .z = true};
  cashier.capsuleCollider = AddTapCapsule(root);
  root.Add<CashierRaycast>();
  // This has to come after AddTapCapsule, which puts the root on the tappable layer; set earlier,
  // the character layer would be overwritten.
  root.layer = layers::kCharacter;
  cashier.infor = AddInfor(root, cashier);
  cashier.arrow = AddHireMarker(root);
}

// Speed and hours, under the name and rank.
Elements Facts(PopupHireCashier& popup) {
  // The hours and the word for good share one place and are bound to separate fields, so the popup
  // can show one in place of the other.
  const Element hours =
      Stack(Label().Bind(popup.timeWork), Label(Term("Forever")).Bind(popup.timeWorkIAP));
  return {Heading().OneLine().Bind(popup.cashierName).Align(anchor::kLeft),
          Caption().Bind(popup.rank).Align(anchor::kLeft),
          Fact(Term("Hire Cashier/Speed"), Label().Bind(popup.orderSpeed)), ShiftFact(hours)};
}

// The price on the button comes from the popup's own constant, so there is no second number here
// to keep in step.
Element UnlockPanel(PopupHireCashier& popup) {
  const Element button = UnlockButton("Unlock", PopupHireCashier::kUnlockMcoin)
                             .OnClick(popup, &PopupHireCashier::UnlockCondition);
  return Column(Label(Term("Hire Cashier/Locked")), button).Gap(10);
}

Element HirePanel(PopupHireCashier& popup) {
  const Element paid =
      Column(SalaryPanel(popup.salary),
             MainButton("HireCashier", Term("Hire")).OnClick(popup, &PopupHireCashier::RentByCoin))
          .Gap(10);
  const Element byAd =
      TicketOrAdButton("HireByAd", Term("Hire")).OnClick(popup, &PopupHireCashier::RentByAdReward);
  // The paid offer is wrapped twice: the inner column is bound to rentBymCoin, the outer to
  // notIAPGroup, so the popup can reach either level. The offer by ad stands outside both and does
  // not change with them.
  return Column(
      Column(paid.Bind(popup.rentBymCoin)).Bind(popup.notIAPGroup),
      Column(Label(Term("Hire Cashier/Ad note")), byAd).Gap(10).Bind(popup.rentByAdRewardBtn));
}

void BuildHirePopup(SceneObject& root) {
  auto& popup = root.Add<PopupHireCashier>();
  const Element profile = Profile(Portrait(Art{}, 112).Bind(popup.avatar), Facts(popup));
  // The offers and the unlock panel lie in one stack of fixed height, so the card keeps its size
  // whichever of the two groups is shown.
  const Element offers = Stack(Column(HirePanel(popup)).Bind(popup.buyGroup),
                               UnlockPanel(popup).Bind(popup.noBuyGroup))
                             .Height(250);
  HireDialog(popup, Term("Services/Cashier"), Column(profile, offers).Gap(12),
             {.onClose = PopupHireCashier::Close, .color = theme::kGreen});
}

// The accept button and the closing of the dialog both lead to Dismiss, so it makes no difference
// which way the player leaves.
void BuildRewardPopup(SceneObject& root) {
  auto& popup = root.Add<PopupCashierReward>();
  const Element body =
      Column(Portrait(Sprite("Cashier Avatar/Avata_3"), 112), Label(Term("Hire Cashier/Free note")),
             MainButton("Accept", Term("Hire Cashier/Accept"))
                 .OnClick(popup, [] { PopupCashierReward::Dismiss(); }))
          .Gap(14);
  HireDialog(popup, Term("Hire Cashier/Free title"), body,
             {.onClose = PopupCashierReward::Dismiss, .color = theme::kGreen});
}

// These four objects tie template names to the builders above through their constructors; nothing
// else in the file refers to them.
const TemplateFamily kCashiers(Cashier::kPool, CashierNames, BuildCashier);
const TemplateFamily kCashierModels(kModelFolder, CashierNames, BuildCashierModel);
const Template kHirePopup("Popups/PopupHireCashier", BuildHirePopup);
const Template kRewardPopup("Popups/PopupCashierReward", BuildRewardPopup);

}  // namespace

// Fills three lists of the manager in step: entry i of spawnCashierTrans, cashierTransform and
// camsView belongs to the same candidate place. An entry added to one list needs its partners in
// the other two.
void AddCashierCandidates(SceneObject& store) {
  SceneObject& root = store.AddChild("CashierCandidates");
  auto& manager = root.Add<CashierManager>();
  manager.cashierContainer = CashierContainer::Load();
  // The count comes from kCashierCandidates, so kCashierSpawns needs at least as many entries.
  for (std::size_t i = 0; i < plan::kCashierCandidates.size(); ++i) {
    manager.spawnCashierTrans.push_back(
        plan::AddAt(root, fmt::format("CandidateStart_{}", i), plan::kCashierSpawns[i]));
    SceneObject& sphere =
        plan::AddAt(root, fmt::format("CandidateSpot_{}", i), plan::kCashierCandidates[i]);
    sphere.tag = "CashierWating";
    sphere.layer = layers::kZone;
    // A trigger blocks nobody, and it starts disabled. Its centre is 0.5 above the spot and its
    // radius 0.35, so it spans heights 0.15 to 0.85.
    sphere.Add<SphereCollider>(kSphereRadius, kUp * 0.5f).SetTrigger().SetEnabled(false);
    manager.cashierTransform.push_back(sphere);
    // The view is set up from the waiting spot, not from the spawn point, so it frames the place
    // where the candidate stands to be hired.
    manager.camsView.push_back(
        AddViewCamera(root, fmt::format("CandidateView_{}", i), plan::kCashierCandidates[i]));
  }
}

}  // namespace dunholt
