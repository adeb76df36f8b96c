/*
 * Checks the shipped configuration tables and the helpers that turn item names and shop rows into
 * other forms. The first test spoils one cell at a time and expects loading to name the file, row
 * and column at fault. The second reads the intact tables, follows the links from levels to what
 * they unlock and looks up the texts the tables refer to. The last test needs no tables, only
 * fixed names and rows with their expected results.
 */
#include <fmt/format.h>

#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/data/csv.h"
#include "engine/data/data_file.h"
#include "engine/text/localisation.h"
#include "shell/config/item_utils.h"
#include "shell/config/product_container.h"

namespace dunholt {
namespace {

// The complaint about the shipped tables with one cell changed; rows count from 0.
std::string ComplaintAbout(std::string_view changedFile, int row, std::string_view column,
                           std::string_view cell) {
  // Handed to ProductContainer::Load as the source of its tables, so that one file differs and the
  // others load as shipped.
  const auto change = [&](std::string_view file) {
    const std::string text = ReadDataFile(file);
    if (file != changedFile) return CsvTable(file, text);
    // The vectors hold views into text, which therefore has to outlive them; nothing is copied
    // before the joins below.
    std::vector<std::string_view> lines = Split(text, '\n');
    // With the comment lines gone, the header is at index 0 and data row n at index n + 1.
    std::erase_if(lines, [](std::string_view line) { return line.starts_with('#'); });
    const std::vector<std::string_view> columns = Split(lines[0], ',');
    std::vector<std::string_view> cells = Split(lines[row + 1], ',');
    // The column must be spelled as in the header: a name that is not found would give an index
    // past the last cell.
    cells[std::ranges::find(columns, column) - columns.begin()] = cell;
    // Needs a name of its own, because lines stores only a view of it and the next join still
    // reads it.
    const std::string changed = fmt::format("{}", fmt::join(cells, ","));
    lines[row + 1] = changed;
    return CsvTable(file, fmt::format("{}", fmt::join(lines, "\n")));
  };
  try {
    ProductContainer::Load(change);
  } catch (const std::exception& error) {
    return error.what();
  }
  // Does not begin with a file name, so a spoiled cell that loads without an exception fails the
  // prefix check of the caller.
  return "no complaint";
}

TEST(Tables, ABadCellIsNamed) {
  const struct {
    const char* file;
    int row;
    const char *column, *cell;
  } cases[] = {{"products.csv", 5, "id", "9"},
               {"products.csv", 5, "productName", "item_Banana"},
               {"products.csv", 4, "licenseUnlock", "0"},
               {"products.csv", 6, "shelfType", "Broom"},
               {"products.csv", 6, "boxArrangement", "7x7x7"},
               {"products.csv", 0, "purchasePricePerBox", "13"},
               {"products.csv", 6, "maxPrice", "0.5"},
               {"shelves.csv", 1, "shelfSize", "Small"},
               {"levels.csv", 0, "xpRequire", "300"},
               {"levels.csv", 12, "featureId", "-1"},
               {"licenses.csv", 1, "levelUnlock", "3"},
               {"sections.csv", 3, "levelRequire", "2"},
               {"warehouses.csv", 5, "levelRequire", "900"},
               {"services.csv", 3, "cash", "70"},
               {"missions.csv", 2, "id", "2"},
               {"milestones.csv", 7, "target", "99999"},
               {"startup_rewards.csv", 5, "rewardType", "Free"},
               {"memberships.csv", 1, "purchasePriceReduction", "0.4"}};
  for (const auto& [file, row, column, cell] : cases) {
    const std::string complaint = ComplaintAbout(file, row, column, cell);
    // The complaint counts rows from 1 and includes the header: row 5 here must appear as
    // "products.csv, row 7, column id:". The reason given after the colon is not compared.
    EXPECT_TRUE(complaint.starts_with(fmt::format("{}, row {}, column {}:", file, row + 2, column)))
        << file << ' ' << column << ": " << complaint;
  }
}

TEST(Tables, LevelsAnnounceTheirUnlocksAndEveryTermExists) {
  const ProductContainer& tables = ProductContainer::Shipped();
  EXPECT_EQ(tables.Level(2).licenseUnlock, 2);
  EXPECT_EQ(tables.Level(tables.seactionContainer[1].levelRequire).seactionUnlock, 1);
  // A level beyond the table gives its last entry. Comparing addresses also shows that Level
  // returns the entry itself, not a copy.
  EXPECT_EQ(&tables.Level(9999), &tables.levelContainer.back());

  std::vector<std::string> terms;
  for (const ServiceStat& service : tables.serviceContainer) {
    // Services store whole terms, while the names gathered below need the prefix of their group
    // first.
    terms.insert(terms.end(), {service.serviceName, service.des, service.unlockDes});
  }
  for (const OneDayStat& day : tables.sevenDaysStat) {
    for (const Mission& mission : day.dailyMisison) terms.push_back("Mission/" + mission.des);
  }
  for (const LevelStat& level : tables.levelContainer) {
    if (level.featureUnlock) terms.push_back("LevelUp/" + level.featureUnlock->featureName);
  }
  for (const DecorStat& decor : tables.decorContainer) terms.push_back("Decor/" + decor.nameDecor);
  for (const std::string& term : terms) EXPECT_TRUE(Localisation::Has(term)) << term;
}

TEST(ItemNames, ReadWell) {
  using namespace ItemUtils;
  // Only the first element has to name std::pair, which fixes the type of the list. The cases show
  // that a number at the end is dropped unless it is all that follows the prefix, and that an
  // underscore at the end stays as a blank.
  for (const auto& [name, shown] : {std::pair{"item_milk_box_2", "milk box"},
                                    {"apple_juice", "apple juice"},
                                    {"item_soda_", "soda "},
                                    {"item_12", "12"}}) {
    EXPECT_EQ(GetFormattedProductName(name), shown);
  }
  EXPECT_EQ(GetFormattedShelfName("FRUIT_SHELF"), "Fruit Shelf");
  EXPECT_EQ(CheckShelfSizeExist("Big_Shelf"), ShelfSize::Big);
  EXPECT_EQ(CheckShelfSizeExist("Super_Large_2_Layer"), ShelfSize::Super_Large_2_Layer);
  EXPECT_EQ(CheckShelfSizeExist("Large_Shelf"), ShelfSize::None);
  EXPECT_EQ(CheckShelfTypeExist("Fridge_2"), TypeContain::None);

  // A row of the building shop becomes a delivery line whose shelf is that of a new shop row.
  const BuildingItemProductPay plants{.productID = 7,
                                      .number = 3,
                                      .pricePerOneProduct = 2.5f,
                                      .idItemCart = 41,
                                      .originName = "Plant",
                                      .deliveryTime = 12,
                                      .spawnInStore = true,
                                      .typeInBox = TypeInBox::Decor};
  // A building row has no delivery amount, shelf size or shelf type, so the expected values come
  // from a default shop row and follow it if its defaults change.
  const ItemProductPay newRow;
  const ItemCart line{.productId = 7,
                      .itemCartID = 41,
                      .productName = "Plant",
                      .pricePerOneProduct = 2.5f,
                      .deliveryTime = 12,
                      .deliveryAmount = newRow.deliveryAmount,
                      .number = 3,
                      .shelfSize = newRow.shelfSize,
                      .shelfType = newRow.shelfType,
                      .spawnInStore = true,
                      .typesInBox = TypeInBox::Decor};
  EXPECT_EQ(ConvertListItemProductPayToListItemCart(ConvertBuildingPaysToShopPays({plants})),
            std::vector{line});
}

}  // namespace
}  // namespace dunholt
