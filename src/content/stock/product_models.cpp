/*
 * Turns rows of the product table into meshes for the store and into icon sprites. Both build the
 * shape at the detail they need, trying the packaged shapes before the loose ones. Meshes are then
 * shrunk to the product cell and kept by product name, while an icon is rendered from the unfitted
 * shape when its painter is called.
 */
#include "content/stock/product_models.h"

#include <algorithm>
#include <map>

#include "content/stock/product_shapes.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

namespace dunholt {
namespace {

constexpr std::size_t kLongestTitle = 15;
// Normals lean towards the sky, which keeps labels bright under a shelf's top light.
constexpr float kSkyward = 0.4f;

// "Corn Flakes" for "item_Corn_Flakes", less as many leading words as it takes to fit a label.
std::string Title(const ProductStat& product) {
  std::string title = product.productName;
  do {
    // The first pass drops the prefix whatever the length. Then "Extra_Crunchy_Corn_Flakes" (25)
    // loses two more words and ends as "Corn_Flakes" (11). Without an underscore, npos + 1 is 0
    // and nothing is erased, so a single long word stays long.
    title.erase(0, title.find('_') + 1);
  } while (title.size() > kLongestTitle && title.find('_') != std::string::npos);
  std::ranges::replace(title, '_', ' ');
  return title;
}

MeshPtr Shape(const ProductStat& product, ProductDetail detail) {
  MeshBuilder m;
  if (!AddPackagedProduct(m, product.look, Title(product), detail)) {
    AddLooseProduct(m, product.look, detail);
  }
  return m.Build();
}

MeshPtr FittedToCell(const Mesh& shape, MeshPtr far = nullptr) {
  const Bounds& bounds = shape.LocalBounds();
  const Vec3 room = kProductCell / bounds.Size();
  // The tightest axis decides, and the 1 keeps small products from being enlarged. A width of
  // 0.192 in a cell of 0.19 gives 0.99.
  const float scale = std::min({room.x, room.y, room.z, 1.f});
  const Vec3 base{bounds.Center().x, bounds.min.y, bounds.Center().z};
  MeshData data = shape.Data();
  for (Vertex& vertex : data.vertices) {
    vertex.position = (vertex.position - base) * scale;
    vertex.normal += kUp * kSkyward;
  }
  return MakeMesh(data, std::move(far));
}

SpritePainter IconPainter(std::string_view name) {
  const std::vector<ProductStat>& products = ProductContainer::Shipped().productContainer;
  const auto product = std::ranges::find(products, name, &ProductStat::productName);
  // An unknown name gets an empty painter.
  if (product == products.end()) return {};
  // Holds an iterator into the product table, so the table must not change while the painter is in
  // use.
  return [product](int pixels) {
    return Renderer::RenderIcon(Shape(*product, ProductDetail::Icon),
                                {.pixels = pixels, .yaw = 198});
  };
}

const SpriteFolder kIcons("Products Icon/", IconPainter);

}  // namespace

MeshPtr ProductMesh(const ProductStat& product) {
  static std::map<std::string, MeshPtr> made;
  // A reference into the map, so filling it below also stores it. A later change of look under the
  // same name has no effect.
  MeshPtr& mesh = made[product.productName];
  if (!mesh) {
    mesh = FittedToCell(*Shape(product, ProductDetail::Near),
                        FittedToCell(*Shape(product, ProductDetail::Far)));
  }
  return mesh;
}

}  // namespace dunholt
