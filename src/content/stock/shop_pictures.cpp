// The pictures of what the shop unlocks: licences, sections, warehouse expansions and services.
#include "content/art/palette.h"
#include "content/scenes/store_plan.h"
#include "engine/core/strings.h"
#include "engine/ui/drawing.h"
#include "stock/shop/shop_rules.h"
#include "stock/stock_icons.h"

namespace dunholt {
namespace {

using namespace palette;

// A certificate that shows its four products.
SpritePainter LicensePicture(std::string_view name) {
  constexpr std::string_view kPrefix = "giayphep";
  static constexpr Color kBorders[] = {kBrand, kAccent, kBlue, kPurple, kGreen, kWine};
  if (!name.starts_with(kPrefix)) return {};
  // "giayphep7" gives 7. A tail that isn't a number gives -1, which is looked up like any other
  // licence.
  const int license = ParseInt(name.substr(kPrefix.size())).value_or(-1);
  const std::vector<const ProductStat*> products = shop::ProductsOfLicense(license);
  // An empty painter stands for no picture under this name, as it does for a wrong prefix above.
  if (products.empty()) return {};
  // The painter runs later, so it keeps its own copy of the list; the ProductStat objects behind
  // the pointers must outlive it.
  return Drawn([=](Drawing& d) {
    // Colours repeat after six licences: 7 % 6 = 1 picks kAccent.
    const Color border = kBorders[license % std::size(kBorders)];
    d.Solid(Figure::Box({50, 47}, {88, 88}, 7), border, 1.5f);
    d.Fill(Figure::Box({50, 47}, {80, 80}, 4), kSnow, kCream);
    for (int i = 0; i < std::ssize(products); ++i) {
      // Two columns, filled row by row: products 0 to 3 land at (31, 27), (69, 27), (31, 64) and
      // (69, 64). A fifth would land at y 101, below the certificate.
      d.Place(ProductIcon(products[i]->productName), {31 + i % 2 * 38, 27 + i / 2 * 37}, 35);
    }
    // The ribbon is drawn first, so that the seal covers its upper end.
    d.Fill(Figure::Line({{45, 98}, {50, 86}, {55, 98}}, 4), kRed);
    d.Solid(Figure::Star({50, 86}, 9.5f, 8, 12), kYellow, 1);
    d.Fill(Figure::Star({50, 86}, 5.5f, 2.6f), kSnow);
  });
}

// A floor plan with the street at the bottom: the rooms before `id` are furnished, that one is
// marked, and the later ones are faint.
void DrawPlan(Drawing& d, const Rect& whole, const std::vector<Rect>& rooms, int id,
              std::string_view furnishing) {
  constexpr float kSpan = 90;
  // The shop is long and thin, so the plan is squeezed into a square.
  const Vec2 scale = Vec2(kSpan, kSpan * 0.8f) / whole.Size();
  d.Solid(Figure::Box({50, 45}, {kSpan + 8, kSpan * 0.8f + 8}, 5), kBrand, 1.2f);
  // The frame ends at y 85 and the street runs from 88 to 98, so they never touch.
  d.Fill(Figure::Box({50, 93}, {kSpan + 8, 10}, 3), kAsphalt);
  for (int dash = 0; dash < 6; ++dash)
    d.Fill(Figure::Box({12 + dash * 15.2f, 93}, {8, 1.4f}), kSnow);
  for (int i = 0; i < std::ssize(rooms); ++i) {
    // Measured from the middle of the whole floor, so it doesn't matter where the plan's origin
    // lies.
    const Vec2 center = Vec2(50, 45) + (rooms[i].Center() - whole.Center()) * scale;
    // Leaves 0.8 free on each side, which shows as a wall between neighbouring rooms.
    const Vec2 size = rooms[i].Size() * scale - 1.6f;
    d.Fill(Figure::Box(center, size, 2), i < id ? kCream : i == id ? kYellow : kBrandDark);
    // Room 0 is furnished even when it is the marked one, so the picture for id 0 has no plus
    // sign.
    if (i < id || i == 0) {
      d.Write(furnishing, center, size * 0.75f);
    } else if (i == id) {
      d.Fill(Figure::Box(center, {10, 3}, 1) + Figure::Box(center, {3, 10}, 1), kWalnut);
    }
  }
}

SpritePainter PlanPicture(std::string_view name, Rect whole, Rect firstRoom, Rect (*areaOf)(int),
                          int count, std::string_view furnishing) {
  const int id = ParseInt(name).value_or(-1);
  // `count` itself is valid, because the list holds the first room at index 0 and then rooms 1 to
  // `count`. With a count of 3, ids 0 to 3 have a picture and 4 has none.
  if (id < 0 || id > count) return {};
  std::vector<Rect> rooms{firstRoom};
  for (int room = 1; room <= count; ++room) rooms.push_back(areaOf(room));
  // `furnishing` is kept as a view, so its characters must outlive the painter; the callers pass
  // literals.
  return Drawn([=](Drawing& d) { DrawPlan(d, whole, rooms, id, furnishing); });
}

SpritePainter SectionPicture(std::string_view name) {
  return PlanPicture(name, plan::kSalesFloor, plan::kFirstRoom, plan::SectionArea,
                     plan::kSectionCount, "🛒");
}

SpritePainter ExpansionPicture(std::string_view name) {
  return PlanPicture(name, plan::kWarehouse, plan::kWarehouseBay, plan::ExpansionArea,
                     plan::kWarehouseExpansionCount, "📦");
}

SpritePainter ServicePicture(std::string_view name) {
  const std::pair<std::string_view, Sprite> pictures[] = {
      {"Service_Register", FixtureIcon(TypeContain::Cash_register, ShelfSize::None)},
      {"Service_Cashier", Sprite("Cashier Avatar/Avata_0")},
      {"Service_Camera", Sprite::Emoji("📹")},
      {"Service_Gara", FixtureIcon(TypeContain::Warehouse_shelves, ShelfSize::Big)},
      {"Service_Decoration", Sprite::Emoji("🪴")},
      {"Service_Gate", Sprite::Emoji("🚨")},
      {"Service_Guard", Sprite("Portraits/Guard")},
  };
  for (const auto& [service, picture] : pictures) {
    if (service != name) continue;
    // The lambda holds its own copy of the picture, since the table is gone when the painter runs.
    return [shown = shop::PictureOrParcel(picture)](int pixels) { return shown.Paint(pixels); };
  }
  return {};
}

// A thing on a surface, to be turned for walls and ceilings.
void DrawPlacement(Drawing& d) {
  d.Solid(Figure::Circle({50, 50}, 48), kSnow);
  d.Fill(Figure::Line({{26, 70}, {74, 70}}, 9), kWalnut);
  d.Fill(Figure::Box({50, 47}, {28, 32}, 5), kBrand);
}

// A painter gets the part of the path after its folder: "Sections Icon/2" reaches SectionPicture
// as "2".
const SpriteFolder kLicenses("Licenses Icon/", LicensePicture);
const SpriteFolder kSections("Sections Icon/", SectionPicture);
const SpriteFolder kExpansions("Warehouses Icon/", ExpansionPicture);
const SpriteFolder kServices("Services Image/", ServicePicture);
// BuildDecorCard in shop_popup.cpp asks for this sprite by name, so the two strings have to match.
const SpriteDefinition kPlacement("Shop/Placement", Drawn(DrawPlacement));

}  // namespace
}  // namespace dunholt
