// The records that trays are stored in.
#include <gtest/gtest.h>

#include "cafe/cakes/tray_pref.h"
#include "engine/data/record.h"

namespace dunholt {
namespace {

// Tray_2 goes in before Tray_1, so a container sorted by key would fail the checks of order below.
TEST(TrayPref, TraysTravelAsTwoListsAndComeBackInOrder) {
  TrayPref trays;
  trays.boxCount = 2;
  trays.TrayDataContainer["Tray_2"] = {.trayID = 2,
                                       .idCake = 5,
                                       .quantity = 3,
                                       .typeContain = TypeSizeContain::_2x2x1,
                                       .position = {1, 0, 2}};
  trays.TrayDataContainer["Tray_1"] = {.trayID = 1, .idCake = 7, .quantity = 1};
  // The two lists run in parallel: entry i of trayKey names the tray whose record is entry i of
  // trayData.
  const Json written = ToJson(trays);
  EXPECT_EQ(written["trayKey"].Dump(), R"(["Tray_2","Tray_1"])");
  // The enum is written as its number, so renumbering TypeSizeContain changes what a stored tray
  // means.
  EXPECT_EQ(written["trayData"][0]["typeContain"].Dump(),
            std::to_string(static_cast<int>(TypeSizeContain::_2x2x1)));

  TrayPref read;
  ASSERT_TRUE(FromJson(written, read));
  EXPECT_EQ(read.boxCount, 2);
  ASSERT_EQ(read.TrayDataContainer.size(), 2);
  EXPECT_EQ(read.TrayDataContainer.begin()->first, "Tray_2");
  EXPECT_EQ(read.TrayDataContainer.At("Tray_2").position, Vec3(1, 0, 2));
  EXPECT_EQ(read.TrayDataContainer.At("Tray_1").idCake, 7);

  // A key without its record is dropped.
  Json shortened = written;
  // One record now faces two keys. Tray_2 comes first and takes the record with trayID 9; Tray_1
  // has none left and goes.
  shortened.Set("trayData", Json::Parse(R"([{"trayID": 9}])").value());
  TrayPref cut;
  FromJson(shortened, cut);
  ASSERT_EQ(cut.TrayDataContainer.size(), 1);
  EXPECT_EQ(cut.TrayDataContainer.At("Tray_2").trayID, 9);
}

}  // namespace
}  // namespace dunholt
