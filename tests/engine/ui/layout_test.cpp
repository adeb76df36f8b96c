/*
 * Checks where widgets end up on the screen and how much work a change causes. The tests build a
 * small tree on a canvas, change sizes, rules, text or parents, and compare world rectangles in
 * pixels, with y rising from the bottom. Many checks follow a change without a frame between them,
 * so reading a rectangle or size must already give the new arrangement. The later tests ask a
 * canvas for its triangles, which brings painting and the sprite atlas into play.
 */
#include "engine/ui/layout.h"

#include "engine/ui/atlas.h"
#include "engine/ui/brush.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace dunholt {
namespace {

class LayoutTest : public UiTest {
 protected:
  // In the bottom left corner of the screen.
  Widget& AddLayout(Vec2 size, LayoutRules rules) {
    // With its corner at the screen's origin, a layout's padding, gaps and cell sizes can be read
    // straight from the expected coordinates.
    Widget& widget = AddWidget(canvas, size);
    widget.SetAnchor(anchor::kBottomLeft);
    widget.SetPivot(anchor::kBottomLeft);
    widget.Object().Add<Layout>(rules);
    return widget;
  }

  // The widget starts at zero size and fits itself to its words, so its size is that of the drawn
  // text.
  static Text& AddText(Component& parent, std::string_view words) {
    auto& text = Add<Text>(parent, {0, 0});
    text.GetWidget().EditSizing() = {.fitWidth = true, .fitHeight = true};
    text.SetText(words);
    return text;
  }
};

TEST_F(LayoutTest, AnchorsHoldOnEveryScreenAndTransformsStillMoveWidgets) {
  Widget& corner = AddWidget(canvas, {100, 50}, {-10, -10});
  corner.SetAnchor(anchor::kTopRight);
  corner.SetPivot(anchor::kTopRight);
  Widget& sheet = AddWidget(canvas, {0, 0});
  // The insets run left, top, right, bottom: 1280 - 30 gives the right edge 1250, and 720 - 20 the
  // top edge 700.
  sheet.Stretch({10, 20, 30, 40});
  EXPECT_TRUE(Covers(corner, {1170, 660}, {1270, 710}));
  EXPECT_TRUE(Covers(sheet, {10, 40}, {1250, 700}));

  tween::MoveLocal(corner.Object(), corner.Object().LocalPosition() - Vec3(90, 0, 0), 0.1f);
  Run(0.2f);
  // The canvas scales by the smaller of the two ratios, here 1440 / 720 = 2 rather than 3360 /
  // 1280. The tween left the corner 100 units from the right, so its edge is at 3360 - 200 = 3160.
  Screen::Resize(3360, 1440);
  EXPECT_TRUE(Covers(corner, {2960, 1320}, {3160, 1420}));
  Screen::Resize(640, 480);
  EXPECT_TRUE(Covers(corner, {540, 450}, {590, 475}));
  // Size is in canvas units, not pixels. At scale 0.5 the canvas is 1280 by 960 units, and the
  // insets take 40 and 60.
  EXPECT_EQ(sheet.Size(), Vec2(1240, 900));
}

TEST_F(LayoutTest, AWidgetStaysPutWhenItChangesParents) {
  Widget& panel = AddWidget(canvas, {200, 200}, {300, 0});
  Widget& coin = AddWidget(panel, {20, 20});
  coin.SetAnchor(anchor::kTopLeft);
  const Rect before = coin.WorldRect();
  coin.Object().SetParent(canvas.Object());
  EXPECT_TRUE(Covers(coin, before.min, before.max));
}

TEST_F(LayoutTest, RowsShareSpareRoomAndCloseGaps) {
  Widget& row =
      AddLayout({500, 100}, {.flow = Flow::Row, .padding = Insets::All(10, 10), .gap = 10});
  Widget& fixed = AddWidget(row, {100, 40});
  Widget& one = AddWidget(row, {0, 0});
  Widget& two = AddWidget(row, {0, 20});
  one.EditSizing() = {.fitWidth = true, .grow = 1, .fillHeight = true};
  two.EditSizing() = {.fitWidth = true, .grow = 2};
  // Padding, two gaps and the fixed 100 leave 500 - 20 - 20 - 100 = 360, shared 1 to 2 as 120 and
  // 240.
  EXPECT_TRUE(Covers(fixed, {10, 30}, {110, 70}));
  EXPECT_TRUE(Covers(one, {120, 10}, {240, 90}));
  EXPECT_TRUE(Covers(two, {250, 40}, {490, 60}));

  one.Off();
  two.Object().MoveToFirst();
  // A widget that is off takes neither room nor gap: 480 - 10 - 100 leaves 370.
  EXPECT_TRUE(Covers(two, {10, 40}, {380, 60}));
  fixed.Object().Destroy();
  Step();
  EXPECT_TRUE(Covers(two, {10, 40}, {490, 60}));
}

TEST_F(LayoutTest, GridsWrapInEitherDirection) {
  Widget& grid = AddLayout({230, 0}, {.flow = Flow::Grid, .gap = 10, .align = anchor::kTopLeft});
  grid.EditSizing().fitHeight = true;
  for (int i = 0; i < 4; ++i) AddWidget(grid, {100, 50});
  Widget& fifth = AddWidget(grid, {100, 50});
  // Two cells and a gap need 210 of the 230, and a third would not fit. Five cells make three
  // rows, 3 * 50 + 2 * 10 = 170 high, with the fifth at the bottom left.
  EXPECT_TRUE(Covers(fifth, {0, 0}, {100, 50}));
  EXPECT_EQ(grid.Height(), 170);
  grid.Get<Layout>()->EditRules().rows = 2;
  // A fixed number of rows fills column by column, so the fifth cell opens a third column at x =
  // 220, even past the grid's width.
  EXPECT_TRUE(Covers(fifth, {220, 60}, {320, 110}));
}

TEST_F(LayoutTest, TheLongestTextWrapsAndItsRowGrowsToHoldIt) {
  Widget& row = AddLayout({300, 0}, {.flow = Flow::Row});
  row.EditSizing().fitHeight = true;
  Text& price = AddText(row, "12.50");
  Text& name = AddText(row, "Milk");
  // Taken while both texts fit, to show that the longer one alone gives way.
  const Vec2 priceSize = price.GetWidget().Size();
  name.SetText("Milk from the farm down the road");
  EXPECT_EQ(row.Height(), 2 * priceSize.y);
  EXPECT_NEAR(price.GetWidget().Width(), priceSize.x, 0.01f);

  // Also where nothing is shown yet.
  row.Off();
  name.SetText("Milk");
  EXPECT_EQ(row.Height(), priceSize.y);
}

TEST_F(LayoutTest, TextShrinksToItsLimitAndThenCountsAsAFault) {
  auto& text = Add<Text>(canvas, {150, 40});
  text.EditStyle() = {.size = 30, .minSize = 18, .wrap = false};
  text.SetText("Open the store");
  EXPECT_LT(text.DrawnFontSize(), 30);
  EXPECT_LE(text.DrawnSize().x, 150.5f);
  EXPECT_TRUE(Ui::FindFaults(canvas.Object()).empty());

  // At the least size the text is still too wide, and its last character has no font. With the
  // missing sprite below that makes three faults.
  text.SetText("Open the store for the day \U0010FFF0");
  EXPECT_EQ(text.DrawnFontSize(), 18);
  Add<Image>(canvas, {10, 10}).SetSprite(Sprite("Nowhere/Nothing"));
  EXPECT_EQ(Ui::FindFaults(canvas.Object()).size(), 3u);
}

// Paints nothing itself, so the canvas has no vertices once its neighbour is off.
struct Counter : WidgetPart {
  void Arranged() override { ++layouts; }
  void Paint(Brush&) override { ++paints; }

  int layouts = 0, paints = 0;
};

TEST_F(LayoutTest, WorkFollowsChanges) {
  auto& sign = Scenes::Root().AddChild("sign").Add<WorldCanvas>();
  auto& counter = Add<Counter>(sign, {10, 10});
  Text& neighbour = AddText(sign, "1");
  // Asking for the triangles is part of a frame here, since it brings on painting. The exchange
  // clears the counts, so each pair holds the work since the previous call.
  const auto frame = [&] {
    Step();
    sign.Triangles();
    return std::pair(std::exchange(counter.layouts, 0), std::exchange(counter.paints, 0));
  };
  EXPECT_EQ(frame(), std::pair(1, 1));
  neighbour.SetText("1");
  EXPECT_EQ(frame(), std::pair(0, 0));
  neighbour.SetText("22");
  // A changed neighbour repaints the whole canvas, but this widget's own rectangle is not arranged
  // again.
  EXPECT_EQ(frame(), std::pair(0, 1));
  neighbour.Object().SetLocalScale(2);
  EXPECT_EQ(frame(), std::pair(0, 1));
  neighbour.Off();
  EXPECT_EQ(frame(), std::pair(0, 1));
  EXPECT_TRUE(sign.Triangles().vertices.empty());
}

const SpriteFolder kBlanks("Test Blanks/", [](std::string_view) -> SpritePainter {
  return [](int pixels) { return Bitmap::Sized(pixels, pixels); };
});

TEST_F(LayoutTest, CanvasesAskAgainWhenTheAtlasStartsOver) {
  AddText(canvas, "A");
  const Vec2 before = canvas.Triangles().vertices.at(0).at;
  UiAtlas& atlas = UiAtlas::Get();
  // A new name each time takes new space until the atlas starts over. The loop relies on the
  // generation being 0 at the start.
  for (int i = 0; atlas.Generation() == 0; ++i) {
    atlas.FindSprite(Sprite(fmt::format("Test Blanks/{}", i)), 512);
  }
  // Text and canvas are unchanged, so a different value means the triangles were made anew.
  EXPECT_NE(canvas.Triangles().vertices.at(0).at, before);
}

}  // namespace
}  // namespace dunholt
