/*
 * Gives texts on meshes a lasting number, and paints them into one shared texture when they are
 * first needed. MeshLabel records text, ink and size and needs no GL. Locate later maps a label's
 * own coordinates to the atlas; on first use Paint draws the text, Reserve finds room for it and
 * Write stores it at the mipmap levels. Places are not given back.
 */
#include "engine/render/label_atlas.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/text/text_bitmap.h"

namespace dunholt {
namespace {

constexpr int kLevels = 4;
// Cells start at multiples of the smallest level's texel and have half of one clear around them, so
// that no level mixes neighbours.
constexpr int kGrid = 1 << (kLevels - 1);
constexpr int kPadding = kGrid / 2;
constexpr int kLongestSide = 1024;
constexpr glm::ivec2 kAtlasSize{4096, 2048};

struct LabelRequest {
  std::string text;
  Color ink;
  glm::ivec2 size;
};

// Meshes outlive launches, so the meaning of their labels does too. Entries never change.
std::vector<LabelRequest>& Requests() {
  // The one empty entry takes number 0, so that a LabelId can serve directly as an index while
  // None stands for no label.
  static std::vector<LabelRequest> requests(1);
  return requests;
}

glm::ivec2 UsableAtlasSize() {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  return glm::min(kAtlasSize, largest);
}

// The picture with padding around it, and with its colours multiplied by their alpha.
Bitmap PaddedCell(const Bitmap& picture) {
  // Adds the padding on both sides and rounds up to the grid: 50 becomes 58, then 64.
  const auto padded = [](int side) { return (side + 2 * kPadding + kGrid - 1) / kGrid * kGrid; };
  Bitmap cell = Bitmap::Sized(padded(picture.width), padded(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* from = picture.Pixel(x, y);
      std::uint8_t* to = cell.Pixel(x + kPadding, y + kPadding);
      // Without this, filtering would mix in the colours of transparent texels around the letters.
      // 200 at an alpha of 128 becomes 100.
      for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] * from[3] / 255;
      to[3] = from[3];
    }
  }
  return cell;
}

Bitmap Halved(const Bitmap& picture) {
  Bitmap half = Bitmap::Sized(picture.width / 2, picture.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::uint8_t* above = picture.Pixel(2 * x, 2 * y);
      const std::uint8_t* below = picture.Pixel(2 * x, 2 * y + 1);
      for (int i = 0; i < 4; ++i) {
        half.Pixel(x, y)[i] = (above[i] + above[i + 4] + below[i] + below[i + 4] + 2) / 4;
      }
    }
  }
  return half;
}

}  // namespace

LabelId MeshLabel(std::string_view text, Color ink, float aspect, int pixelsHigh) {
  static std::map<std::tuple<std::string, float, float, float, float, int, int>, LabelId> known;
  if (text.empty()) return LabelId::None;

  const Vec2 wanted = glm::max(Vec2(aspect, 1) * static_cast<float>(pixelsHigh), 1.f);
  // Shrinks both sides alike when the longer one exceeds the limit: an aspect of 4 at 512 high
  // asks for 2048 by 512 and gets 1024 by 256.
  const float fit = std::min(1.f, kLongestSide / std::max(wanted.x, wanted.y));
  const glm::ivec2 size = glm::max(glm::round(wanted * fit), 1.f);
  // The lookup adds None for a new key, and the reference lets the number be stored in place.
  // Equal requests thus share a label.
  LabelId& id = known[{std::string(text), ink.r, ink.g, ink.b, ink.a, size.x, size.y}];
  if (id == LabelId::None) {
    if (Requests().size() > UINT16_MAX) Fail("Too many mesh labels for \"{}\"", text);
    id = static_cast<LabelId>(Requests().size());
    Requests().push_back({std::string(text), ink, size});
  }
  return id;
}

// Members are made in the order of their declaration, so size_ has to be declared before texture_.
LabelAtlas::LabelAtlas() : size_(UsableAtlasSize()), texture_(size_.x, size_.y, GL_RGBA8, kLevels) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // New texture storage has undefined contents. The first cell falls at (0, 0) and is cleared, and
  // Locate sends vertices without a label there.
  Write(*Reserve({kGrid, kGrid}), Bitmap::Sized(kGrid, kGrid));
}

glm::u16vec2 LabelAtlas::Locate(LabelId label, glm::u16vec2 uv) {
  if (label == LabelId::None) return {0, 0};
  places_.resize(Requests().size());
  std::optional<Rect>& place = places_[static_cast<std::size_t>(label)];
  // A label that found no room is remembered too, so it is painted and warned about once.
  if (!place) place = Paint(label);
  // The label's v runs upwards while the atlas counts rows from the top, so v is flipped.
  const Vec2 fromTopLeft(uv.x, UINT16_MAX - uv.y);
  return place->min * float{UINT16_MAX} + place->Size() * fromTopLeft + 0.5f;
}

Rect LabelAtlas::Paint(LabelId label) {
  const LabelRequest& request = Requests()[static_cast<std::size_t>(label)];
  const Bitmap picture = PaintText(request.text, request.size.x, request.size.y, request.ink);
  Bitmap cell = PaddedCell(picture);
  const std::optional<glm::ivec2> at = Reserve({cell.width, cell.height});
  if (!at) {
    Log::Warning("The label atlas has no room for \"{}\"", request.text);
    return {};
  }
  Write(*at, std::move(cell));
  const Vec2 corner = *at + kPadding;
  return {corner / Vec2(size_), (corner + Vec2(picture.width, picture.height)) / Vec2(size_)};
}

std::optional<glm::ivec2> LabelAtlas::Reserve(glm::ivec2 size) {
  // A row is shared if it is at most half as tall again as the cell: a cell 64 high fits rows from
  // 64 to 96. Otherwise a new row opens below the last one, and without height for that the answer
  // is empty.
  auto row = std::ranges::find_if(rows_, [&](const Row& r) {
    return r.height >= size.y && r.height <= size.y * 3 / 2 && r.used + size.x <= size_.x;
  });
  if (row == rows_.end()) {
    const int y = rows_.empty() ? 0 : rows_.back().y + rows_.back().height;
    if (y + size.y > size_.y) return std::nullopt;
    row = rows_.insert(row, {y, size.y, 0});
  }
  return glm::ivec2(std::exchange(row->used, row->used + size.x), row->y);
}

void LabelAtlas::Write(glm::ivec2 at, Bitmap cell) {
  for (int level = 0; level < kLevels; ++level) {
    // Cells start at multiples of 8 and their sides are such multiples, so these shifts and the
    // three halvings down to the smallest level lose nothing.
    texture_.Write(at.x >> level, at.y >> level, cell, level);
    cell = Halved(cell);
  }
}

}  // namespace dunholt
