// The arcade maze, a scene of its own that nothing in the game opens. One cell is one unit, and the
// middle of the plan is the origin.

#include "content/art/palette.h"
#include "content/framework/screen.h"
#include "content/kit/kit.h"
#include "content/minigames/maze_art.h"
#include "content/sounds/sounds.h"
#include "engine/motion/tween_clip.h"
#include "engine/physics2d/physics_2d.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/canvas.h"
#include "framework/layers.h"
#include "minigames/maze/board.h"
#include "minigames/maze/ghost.h"
#include "minigames/maze/maze_manager.h"
#include "minigames/maze/muncher.h"

namespace dunholt {
namespace {

using namespace kit;
using Cell = glm::ivec2;

// '#' shelving, '=' the gate of the pen, '.' a crumb, 'o' a cheese, '-' an empty corridor. A mover
// looks two cells ahead, so junctions must be at least two cells apart.
// clang-format off
constexpr std::string_view kPlan[] = {
    "###################",
    "#o...............o#",
    "#.####.##.##.####.#",
    "#...##.......##...#",
    "###.##.#####.##.###",
    "#......-----......#",
    "#.####.##=##.####.#",
    "#.####.#   #.####.#",
    "-......#   #......-",
    "###.##.#   #.##.###",
    "###.##.#####.##.###",
    "#........-........#",
    "#.####.#####.####.#",
    "#o...............o#",
    "###################",
};
// clang-format on
constexpr Cell kCells{kPlan[0].size(), std::size(kPlan)};
// The mouse starts on a '-' cell, so no crumb lies under it. Pen middle and exit share column 9
// with the gate at (9, 6), so the way out is a straight line up, from (0, -1) to (0, 2) in scene
// units.
constexpr Cell kMuncherStart{9, 11}, kPenMiddle{9, 8}, kPenExit{9, 5};
// The one row whose two ends are open instead of '#'. AddBoard places the passages by it, so it
// has to move along with the plan.
constexpr int kPassageRow = 8;
// Just under half a cell: a body 0.98 wide leaves 0.01 on either side of a corridor one cell wide,
// so it does not rub along the shelves.
constexpr float kBodyRadius = 0.49f;

// What differs from ghost to ghost. Speed and the length of the fright are the same for all and
// are set in AddGhost.
struct GhostPlan {
  Color color;
  // Decides more than the place: a start equal to kPenExit means outside the pen, and AddGhost
  // derives the first heading and the first behaviour from that comparison.
  Cell start;
  // How long it waits in the pen; one that starts outside does not.
  float homeSeconds;
  float scatterSeconds;
  float chaseSeconds;
};
// From first to last the scatter time grows from 7 to 14 seconds while the chase time shrinks from
// 10 to 4, so the later ghosts press the mouse less. The three in the pen stand in neighbouring
// cells of row 8 and are let out one after another, by their different waits.
constexpr GhostPlan kGhosts[] = {{palette::kCardboard, kPenExit, 1, 7, 10},
                                 {palette::kLime, {9, 8}, 4, 9, 8},
                                 {palette::kLilac, {8, 8}, 9, 11, 6},
                                 {palette::kCoral, {10, 8}, 14, 14, 4}};

// Accepts cells outside the plan and calls them empty corridor. AddNodeIfJunction asks about the
// neighbours of edge cells, (-1, 0) for one, so the bounds test has to come before the lookup. The
// row is the first index, the column the second.
char At(Cell cell) {
  const bool inside = cell.x >= 0 && cell.x < kCells.x && cell.y >= 0 && cell.y < kCells.y;
  return inside ? kPlan[cell.y][cell.x] : '-';
}

// Neither the gate nor the blank inside of the pen counts. That is why the cell above the gate,
// (9, 5), is a plain stretch of corridor and gets no node.
bool IsCorridor(Cell cell) {
  return std::string_view(".o-").find(At(cell)) != std::string_view::npos;
}

// Rows count downwards and y upwards, hence the swapped subtraction: cell (0, 0) lands at (-9, 7)
// and cell (18, 14) at (9, -7). Taking a Vec2 allows for points between cells, which AddWall needs
// for walls an even number of cells long.
Vec3 PositionOf(Vec2 cell, float depth = 0) {
  return {cell.x - (kCells.x - 1) / 2.f, (kCells.y - 1) / 2.f - cell.y, depth};
}

// Size is in cells, and the position is the middle of the rectangle. Half of size - 1 leads from
// the first cell's centre to that middle: 19 by 1 cells from (0, 0) centre on cell (9, 0), at (0,
// 7). The layer matters, since movers and nodes look for obstacles by it.
SceneObject& AddWall(SceneObject& parent, Cell first, Cell size, WorldSprite look) {
  SceneObject& wall = parent.AddChild("Wall", PositionOf(Vec2(first) + Vec2(size - 1) / 2.f));
  wall.layer = layers::kWall;
  wall.Add<BoxCollider2D>(Vec2(size));
  wall.Add<SpriteRenderer>(std::move(look));
  return wall;
}

// Covers the '#' cells with few rectangles: each grows to the right, and then down.
void AddShelving(SceneObject& parent) {
  // A working copy, in which cells are blanked once a wall covers them. kPlan itself stays whole
  // for At.
  std::vector<std::string> open(std::begin(kPlan), std::end(kPlan));
  for (int y = 0; y < kCells.y; ++y) {
    for (int x = 0; x < kCells.x; ++x) {
      // The height starts at 0 because the loop below also takes in row y itself, which matches
      // its own run and so brings the height to at least 1.
      Cell size{0, 0};
      while (x + size.x < kCells.x && open[y][x + size.x] == '#') ++size.x;
      if (size.x == 0) continue;
      const std::string run(size.x, '#');
      // Grows downwards while the row below has shelving across the full width, and blanks what it
      // takes so that no cell gets two walls. From (0, 1) the run is one cell wide and goes down
      // seven rows until the open end at row 8. Row 4 then has just two cells left of its "###",
      // which become a wall of their own.
      for (; y + size.y < kCells.y && open[y + size.y].substr(x, size.x) == run; ++size.y) {
        open[y + size.y].replace(x, size.x, size.x, ' ');
      }
      // The cell's running number serves as the variety, so no two shelves get the same one: (1,
      // 4) gives 77.
      AddWall(parent, {x, y}, size, maze_art::Shelving(size, x + y * kCells.x));
    }
  }
}

// Expects a '.' or an 'o' cell; whatever is not an 'o' becomes a crumb. A pellet gets either
// Pellet or PowerPellet, not both, hence the early return.
void AddPellet(SceneObject& pellets, Cell cell, const WorldSprite& look) {
  const bool isPower = At(cell) == 'o';
  SceneObject& pellet = pellets.AddChild(isPower ? "Cheese" : "Crumb", PositionOf(cell));
  pellet.Add<BoxCollider2D>(Vec2(0.25f), true);
  pellet.Add<SpriteRenderer>(look);
  if (!isPower) {
    pellet.Add<Pellet>();
    return;
  }
  pellet.Add<PowerPellet>();
  pellet
      .Add<TweenClip>([&pellet] {
        // The capture refers to the scene's object and not to a local of this function, so it
        // still holds when the clip asks for the tween later on.
        return tween::Scale(pellet, Vec3(1.2f), 0.4f).Loops(kForever, LoopType::Yoyo);
      })
      .playWhenShown = true;
}

// A node needs corridor both sideways and up or down, so corners count as well as crossings. The
// corner (1, 1) is open to the right and below and gets one; (2, 1) has shelving above and below
// and does not.
void AddNodeIfJunction(SceneObject& parent, Cell cell) {
  const bool across = IsCorridor(cell + Cell(1, 0)) || IsCorridor(cell - Cell(1, 0));
  const bool along = IsCorridor(cell + Cell(0, 1)) || IsCorridor(cell - Cell(0, 1));
  if (!IsCorridor(cell) || !across || !along) return;
  SceneObject& node = parent.AddChild("Node", PositionOf(cell));
  node.Add<BoxCollider2D>(Vec2(0.5f), true);
  node.Add<Node>().obstacleLayer = MaskOf(layers::kWall);
}

// Returns the parent of the pellets.
SceneObject& AddBoard(SceneObject& scene) {
  // Pellets have a parent of their own, apart from walls and nodes, so that the manager can go
  // through its children without sorting them.
  SceneObject& board = scene.AddChild("Board");
  SceneObject& pellets = scene.AddChild("Pellets");
  board.Add<SpriteRenderer>(maze_art::Floor(kCells));
  AddShelving(board);
  // Made once and shared by all the crumbs.
  const WorldSprite crumb = maze_art::Crumb();
  for (int y = 0; y < kCells.y; ++y) {
    for (int x = 0; x < kCells.x; ++x) {
      const Cell cell{x, y};
      // The gate is a wall like the shelving, on the same layer, so it is an obstacle to whatever
      // moves by the wall mask.
      if (At(cell) == '=') AddWall(board, cell, {1, 1}, maze_art::Gate());
      if (At(cell) == '.') AddPellet(pellets, cell, crumb);
      if (At(cell) == 'o') AddPellet(pellets, cell, maze_art::Cheese());
      AddNodeIfJunction(board, cell);
    }
  }
  // Side 1 is the left end: its edge is (-9, -1), its passage lies 1.25 further out at (-10.25,
  // -1), and its connection is the edge cell opposite, at (9, -1). The other passage begins at x =
  // 9.75, and a body arriving at 9 reaches 9.49, so it does not touch that one and get sent
  // straight back.
  for (const float side : {-1.f, 1.f}) {
    const Vec3 edge = PositionOf({0, kPassageRow}) * Vec3(side, 1, 1);
    SceneObject& passage = board.AddChild("Passage", edge - kRight * (1.25f * side));
    passage.Add<BoxCollider2D>(Vec2(1), true);
    passage.Add<Passage>().connection = board.AddChild("Connection", edge * Vec3(-1, 1, 1));
  }
  return pellets;
}

// Returns the child that carries the character's pictures.
SceneObject& MakeMover(SceneObject& root, int layer, Vec2 direction, float speed) {
  // Collider, movement and rules sit on the root, and the pictures on a child that the body is
  // told about, so the look can be turned or hidden apart from the rest.
  root.layer = layer;
  SceneObject& look = root.AddChild("Look");
  root.Add<Body2D>(kBodyRadius).look = look;
  auto& movement = root.Add<GridMovement>();
  movement.initialDirection = direction;
  movement.obstacleLayer = MaskOf(layers::kWall);
  movement.speed = speed;
  return look;
}

// Needs at least one frame, as the first is shown from the start. It is read before the frames are
// moved into the book; the other way round there would be nothing left to read.
AnimatedSprite& AddFlipBook(SceneObject& look, std::string name, std::vector<WorldSprite> frames,
                            float secondsPerFrame) {
  SceneObject& object = look.AddChild(std::move(name));
  object.Add<SpriteRenderer>(frames.front());
  auto& book = object.Add<AnimatedSprite>();
  book.sprites = std::move(frames);
  book.animationTime = secondsPerFrame;
  return book;
}

MuncherController& AddMuncher(SceneObject& scene) {
  SceneObject& root = scene.AddChild("Muncher", PositionOf(kMuncherStart, -1));
  SceneObject& look = MakeMover(root, layers::kMuncher, heading::kRight, 5);
  auto& muncher = root.Add<MuncherController>();
  muncher.spriteRenderer =
      AddFlipBook(look, "Running", maze_art::MouseRunning(), 0.08f).Get<SpriteRenderer>();
  // Both flip books lie in the same place. The fainting one starts with its book and its renderer
  // off, or its first frame would show on top of the running mouse. It does not loop, so it plays
  // through once.
  muncher.deathSequence = AddFlipBook(look, "Fainting", maze_art::MouseFainting(), 0.09f);
  muncher.deathSequence->loop = false;
  muncher.deathSequence->SetEnabled(false);
  muncher.deathSequence->Get<SpriteRenderer>()->SetEnabled(false);
  root.Off();  // until the first round
  return muncher;
}

// Behaviours start disabled, so that a new ghost does not scatter, chase and take fright all at
// once.
template <class Behavior>
Behavior& AddBehavior(SceneObject& ghost, float duration) {
  auto& behavior = ghost.Add<Behavior>();
  behavior.duration = duration;
  behavior.SetEnabled(false);
  return behavior;
}

// Lays the plain bag, both crumpled bags and the eyes over each other and hands their renderers to
// the fright, which can then switch between them. Just the plain bag is tinted; the crumpled ones
// are drawn in their own colours.
void DressGhost(GhostFrightened& frightened, SceneObject& look, Color color) {
  using palette::kSnow, palette::kSteel;
  const auto add = [&](const char* name, std::vector<WorldSprite> frames) {
    return AddFlipBook(look, name, std::move(frames), 0.2f).Get<SpriteRenderer>();
  };
  frightened.body = add("Body", maze_art::Bag());
  frightened.body->tint = color;
  frightened.blue = add("Blue", maze_art::CrumpledBag(palette::kSky, palette::kSky));
  frightened.white = add("White", maze_art::CrumpledBag(kSnow, kSteel));

  SceneObject& face = look.AddChild("Eyes");
  auto& eyes = face.Add<GhostEyes>();
  eyes.up = maze_art::Eyes(heading::kUp);
  eyes.down = maze_art::Eyes(heading::kDown);
  eyes.left = maze_art::Eyes(heading::kLeft);
  eyes.right = maze_art::Eyes(heading::kRight);
  frightened.eyes = face.Add<SpriteRenderer>(eyes.up);
}

Ghost& AddGhost(SceneObject& scene, const GhostPlan& plan, float depth) {
  SceneObject& root = scene.AddChild("Ghost", PositionOf(plan.start, depth));
  const bool startsAtHome = plan.start != kPenExit;
  SceneObject& look =
      MakeMover(root, layers::kCharacter, startsAtHome ? heading::kUp : heading::kLeft, 4.2f);
  auto& ghost = root.Add<Ghost>();
  // The ghost that starts outside gets this too, though it is not its initial behaviour. Both
  // points are children of the scene and not of the ghost, otherwise they would travel along with
  // it.
  auto& home = AddBehavior<GhostHome>(root, plan.homeSeconds);
  home.inside = scene.AddChild("Inside", PositionOf(kPenMiddle));
  home.outside = scene.AddChild("Outside", PositionOf(kPenExit));
  if (startsAtHome) ghost.initialBehavior = home;
  AddBehavior<GhostScatter>(root, plan.scatterSeconds);
  AddBehavior<GhostChase>(root, plan.chaseSeconds);
  DressGhost(AddBehavior<GhostFrightened>(root, 8), look, plan.color);
  root.Off();  // until the first round
  return ghost;
}

void AddView(SceneObject& scene) {
  auto& environment = scene.AddChild("Light").Add<Environment>();
  environment.atmosphere.sunDirection = Normalized(Vec3(-0.4f, 0.5f, -0.75f));
  environment.groundLevel = -100;

  auto& camera = scene.AddChild("Camera", {0, 0, -15}).Add<Camera>();
  camera.background = palette::kNavy.Darker(0.5f);
  // The board keeps its size in canvas units, which leaves room for the controls on any screen.
  const auto fit = [&camera] {
    // At the reference shape or wider the size stays 8.6. On a narrower screen it grows by the
    // same factor as the shape shrinks, which keeps the visible width: at half the reference
    // aspect it is 17.2.
    constexpr Vec2 kCanvas = ScreenCanvas::kReferenceSize;
    camera.orthographicSize = 8.6f * std::max(1.f, kCanvas.x / kCanvas.y / Screen::Aspect());
  };
  // Sets the size for the screen as it is now; the subscription takes care of later changes.
  fit();
  Screen::Resized().Subscribe(camera, fit);
}

Element Arrows(MuncherController& muncher) {
  const auto arrow = [&muncher](const char* name, Icon icon, MuncherMoveType type, Vec2 place) {
    return IconButton(name, icon, theme::kAmber, 72)
        .At(place)
        .With([&muncher, type](SceneObject& button) {
          // Filled while the buttons are being built, so the muncher must exist before the
          // controls.
          muncher.buttons.push_back({type, button.GetInChildren<Button>()});
        });
  };
  return Stack(arrow("Left", Icon::Left, MuncherMoveType::Left, anchor::kLeft),
               arrow("Right", Icon::Right, MuncherMoveType::Right, anchor::kRight),
               arrow("Up", Icon::Up, MuncherMoveType::Up, anchor::kTop),
               arrow("Down", Icon::Down, MuncherMoveType::Down, anchor::kBottom))
      .Size(220);
}

void AddControls(SceneObject& scene, MuncherController& muncher) {
  SceneObject& canvas = AddScreen(scene);
  auto& ui = canvas.Add<MazeUi>();
  // One heart for each starting life, so the row follows the constant by itself.
  const Elements lives(MazeManager::kStartingLives, Picture(Icon::Heart, 44).Bind(ui.lifeIcons));
  Layer(Card(Heading(Term("Maze/Title")), Divider(),
             Amount(Emoji("🧀"), "0", 34).Name("Score").Bind(ui.scoreText),
             Row(lives).Gap(4).Height(44))
            .Width(208)
            .At(anchor::kTopLeft, 14, -46),
        Arrows(muncher).At(anchor::kBottomRight, -10, 46),
        Card(Picture(Emoji("🐭"), 84), Title(Term("Maze/Game over")), Label(Term("Maze/Play again")))
            .Width(420)
            .At(anchor::kCenter)
            .Hidden()
            .Bind(ui.gameOver))
      .AddTo(canvas);
}

void BuildMaze(SceneObject& scene) {
  AddAudioManager(scene);
  AddView(scene);
  auto& maze = scene.AddChild("MazeManager").Add<MazeManager>();
  maze.pellets = AddBoard(scene);
  maze.muncher = AddMuncher(scene);
  // The camera is at z = -15, so a smaller depth is nearer to it. The step is taken before the
  // call: the ghosts lie at -2.5, -3, -3.5 and -4, in front of the mouse at -1, and no two share a
  // depth.
  float depth = -2;
  for (const GhostPlan& plan : kGhosts) maze.ghosts.push_back(AddGhost(scene, plan, depth -= 0.5f));
  AddControls(scene, *maze.muncher);
}

const SceneDefinition kMaze("Maze", BuildMaze);

}  // namespace
}  // namespace dunholt
