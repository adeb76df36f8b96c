// The styled parts that every screen is made of; see docs/content.md. Layout files say
// `using namespace kit;`.
#pragma once

#include "content/kit/element.h"
#include "content/kit/theme.h"

namespace dunholt {
class BasePopup;
}

namespace dunholt::kit {

// Containers. Each also takes its children as a list.

Element Row(Elements children);
Element Column(Elements children);
// Children on top of each other, the first at the back.
Element Stack(Elements children);
// With 0 columns, as many as there is room for.
Element Grid(int columns, Elements children);
// Covers its parent and is not seen; its children are placed with At or Stretch.
Element Layer(Elements children);
// Columns on a ground: raised and white, and sunken and darker.
Element Card(Elements children);
Element Well(Elements children);
// A raised white row, for lists.
Element ListRow(Elements children);

template <class... Children>
concept AllElements = (std::is_same_v<Children, Element> && ...);

// clang-format off
template <class... E> requires AllElements<E...> Element Row(const E&... children) { return Row(Elements{children...}); }
template <class... E> requires AllElements<E...> Element Column(const E&... children) { return Column(Elements{children...}); }
template <class... E> requires AllElements<E...> Element Stack(const E&... children) { return Stack(Elements{children...}); }
template <class... E> requires AllElements<E...> Element Layer(const E&... children) { return Layer(Elements{children...}); }
template <class... E> requires AllElements<E...> Element Card(const E&... children) { return Card(Elements{children...}); }
template <class... E> requires AllElements<E...> Element Well(const E&... children) { return Well(Elements{children...}); }
template <class... E> requires AllElements<E...> Element ListRow(const E&... children) { return ListRow(Elements{children...}); }
// clang-format on

// Takes the spare room of its row or column.
Element Spacer();
Element Space(float length);
// A thin line across a column.
Element Divider();

// Texts of 34, 28, 24 and 20 units; the caption is paler. They wrap, and shrink when they must.

Element Title(Words words = {});
Element Heading(Words words = {});
Element Label(Words words = {});
Element Caption(Words words = {});

// Pictures and shapes. Bind gives their Image.

Element Picture(Art art = {}, float size = 96);
// A picture on a round, pale plate; Bind gives the picture.
Element Portrait(Art art = {}, float size = 128, Color plate = theme::kWell);
// A picture before slowly turning rays, for what the player has won; Bind gives the picture.
Element Prize(Art art = {}, float size = 140);
// A plain rounded shape.
Element Swatch(Color color, float width, float height, float radius = 12);
// Falls whenever it is shown.
Element Confetti();
// Confetti for the dialog that `root` holds, bursting from behind its card so that no piece covers
// what the card says.
void AddConfettiBehindCard(SceneObject& root);
// Its fingertip is its pivot, so At puts the tip on that point of the parent.
Element TutorialHand();

// Amounts. Bind gives the amount's Text, or the picture's Image.

Element Amount(Art art, Words amount = {}, float fontSize = 26);
Element Price(Currency currency, Words amount = {}, float fontSize = 26);
// A name at the left and a value at the right.
Element Fact(Words name, Element value);

// Buttons. `name` is the object's. Bind gives the Button (or UIButton), or the caption's Text.

// A caption, or any element such as Price(...) or Row(Picture(...), Label(...)), whose texts take
// the button's style.
struct Face {
  Face(const char* caption) : Face(Words(caption)) {}
  Face(std::string caption) : Face(Words(std::move(caption))) {}
  Face(Words caption);
  Face(Element content) : element(std::move(content)) {}

  Element element;
};

Element ColorButton(std::string name, Face face, Color color);
// Green, to confirm or buy.
Element MainButton(std::string name, Face face);
// Pale, to cancel or put off.
Element QuietButton(std::string name, Face face);
// Amber: with the ad picture before its face, and with the ticket.
Element AdButton(std::string name, Face face);
Element TicketButton(std::string name, Face face);
// Red, to discard.
Element DangerButton(std::string name, Face face);
Element IconButton(std::string name, Art art, Color color = theme::kTeal, float size = 60);
Element CloseButton(std::string name = "Close");
// For the HUD: a picture on a cream tile, with an outlined caption over its lower edge.
Element HudButton(std::string name, Art art, Words caption = {}, float size = 76);

// Choices.

// A tab that the game switches itself: its children "On" and "Off" are its two looks, and "On" is
// built hidden. Bind them with the last two arguments.
Element Tab(std::string name, Words caption, Art art = {}, Ref<SceneObject>* onLook = nullptr,
            Ref<SceneObject>* offLook = nullptr);
// These are Toggles. Choices and option boxes belong in a ChoiceGroup.
Element Choice(std::string name, Words caption);
Element OptionBox(std::string name, Words caption = {});
Element CheckBox(std::string name, Words caption = {});
Element Switch(std::string name);
// Gives a row or column a ToggleGroup, so that one of the toggles in it is on at a time.
Element ChoiceGroup(Element container);
Element SliderBar(std::string name, float min = 0, float max = 1);
// A TextInput (engine/ui/text_input.h), and one of several lines.
Element InputField(std::string name, Words placeholder = {}, int characterLimit = 0);
Element InputArea(std::string name, Words placeholder = {}, int characterLimit = 0);

// Progress. Bind gives the Image to call SetFill on; for a bar also a Slider, or its caption's
// Text.

Element Bar(Color color = theme::kGreen, float height = 26);
Element ProgressRing(Color color = theme::kGreen, float size = 80, float thickness = 10);
Element Spinner(float size = 64);

// Marks.

// A short word or number on a coloured lozenge.
Element Badge(Words words, Color color = theme::kRed);
// The red dot that says "something new", on its parent's top right corner.
Element NoticeDot();
// Covers its parent with a veil, a padlock and a reason, and takes its touches.
Element LockedVeil(Words reason = {});

// Scrolling (engine/ui/scroll_view.h). These grow to the room that they are given. Bind gives the
// ScrollView; to spawn rows into the content, bind that: ScrollColumn(Column().Bind(list.content)).

Element ScrollColumn(Element content);
Element ScrollRow(Element content);
// A RecyclingList. `buildCell` adds the cell's component and builds an element on the object.
// A cell length of 0 across the list shares the room among the lanes.
Element RecyclingColumn(Vec2 cellSize, SceneObject::Builder buildCell, int lanes = 1);
Element RecyclingRow(Vec2 cellSize, SceneObject::Builder buildCell, int lanes = 1);

// Over the 3D view.

// An amount on a dark lozenge, with its picture over the left end. Bind gives the Text.
Element HudPill(Art art, Words amount = {}, float minWidth = 130);
// A notice on a dark lozenge. Bind gives the Text.
Element Toast(Words words = {}, float maxWidth = 760);
// A Joystick (engine/ui/joystick.h) that the keyboard works too. Its ring is `size` across, in the
// middle of a square kThumbReach times as wide that takes the thumb.
inline constexpr float kThumbReach = 1.25f;
Element ThumbStick(std::string name, float size = 190);
// A speech bubble whose tail is its pivot, and a board with a rim.
Element Bubble(Element content);
Element SignBoard(Element content, Color color = theme::kTeal);

struct WorldPlacement {
  Vec3 position = kZero;
  float metresPerUnit = 0.002f;
  // At 0 it is read from its parent's +z side, the side that models face.
  float yaw = 0;
  bool faceCamera = false;
  bool onTop = false;
  float drawDistance = 20;
  // For one that faces the camera (WorldCanvas).
  float leastPixelsPerUnit = 0;
  float clearOfTop = 0;
  bool overFigure = false;
};

// Builds the element on a world canvas of its own, as a child of `parent`.
SceneObject& AddInWorld(SceneObject& parent, const Element& element,
                        const WorldPlacement& placement);

// Whole popups. These build at once, on the popup's object, and set up its opening.

struct FrameOptions {
  // With either of these there is a close button; with the second the game subscribes to it.
  std::function<void()> onClose;
  Ref<Button>* closeButton = nullptr;
  // Of a dialog's card; a height of 0 follows the body. At most 1200 by 680.
  float width = 620;
  float height = 0;
  Color color = theme::kTeal;
  Art icon;
  // For a title that the game writes.
  Ref<Text>* title = nullptr;
  // More for the title band, before the close button: balances, a countdown.
  Element extra;
  // Of a page whose body keeps its own height: the page is only as tall as that, and centred.
  bool fitBody = false;
};

// A cream card with a title band over a dimmed screen. Without a title there is no band. In a card
// of fixed height, let the body Grow. Returns the card.
SceneObject& Dialog(BasePopup& popup, Words title, Element body, const FrameOptions& options = {});
// The same over nearly the whole screen; the body gets all the room below the band.
SceneObject& Page(BasePopup& popup, Words title, Element body, const FrameOptions& options = {});
// Any content, centred over a dimmed screen, springing open like a dialog.
SceneObject& Showcase(BasePopup& popup, Element content);

// Where a card of a given size stands on a screen, and how far it is scaled down to fit there.
struct CardPlace {
  Vec2 centre{0, 0};
  float scale = 1;
};
using CardPlacer = std::function<CardPlace(const Rect& screen, Vec2 size)>;
// A card over a dimmed screen, springing open like a dialog, where `placer` puts it each time the
// screen or the card changes size. Returns the card.
SceneObject& Showcase(BasePopup& popup, Element card, CardPlacer placer);

// No dimming and no opening: the HUD, notices, placement panels. Touches pass between its parts.
void Overlay(BasePopup& popup, Element layer);

// The pieces of those, for panels inside a popup.
Element Backdrop();
Element DialogCard(Words title, Element body, const FrameOptions& options = {});

}  // namespace dunholt::kit
