#include "shell/config/product_container.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/data/csv.h"

namespace dunholt {
namespace {

template <class Record>
const Record* AtPosition(const std::vector<Record>& records, int position) {
  return position >= 0 && position < std::ssize(records) ? &records[position] : nullptr;
}

}  // namespace

const ProductContainer& ProductContainer::Shipped() {
  static const ProductContainer shipped = Load(CsvTable::Load);
  return shipped;
}

const ProductStat* ProductContainer::FindProduct(int id) const {
  return id > 0 ? AtPosition(productContainer, id - 1) : nullptr;
}

const ShelfStat* ProductContainer::FindShelf(TypeContain type, ShelfSize size) const {
  const auto found = std::ranges::find_if(shelfContainer, [&](const ShelfStat& shelf) {
    return shelf.shelfType == type && shelf.shelfSize == size;
  });
  return found == shelfContainer.end() ? nullptr : &*found;
}

const ShelfStat* ProductContainer::FindShelf(std::string_view templateName) const {
  for (const ShelfStat& stat : shelfContainer) {
    if (EqualsIgnoringCase(ShelfTemplateName(stat.shelfType, stat.shelfSize), templateName)) {
      return &stat;
    }
  }
  return nullptr;
}

const ServiceStat* ProductContainer::FindService(int id) const {
  const auto found = std::ranges::find(serviceContainer, id, &ServiceStat::id);
  return found == serviceContainer.end() ? nullptr : &*found;
}

const DecorStat* ProductContainer::FindDecor(int id) const {
  return AtPosition(decorContainer, id);
}

const LevelStat& ProductContainer::Level(int level) const {
  return levelContainer[std::clamp<int>(level, 1, std::ssize(levelContainer)) - 1];
}

}  // namespace dunholt
