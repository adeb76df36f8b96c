// The columns of the cake table, and the name that stands for nothing in the save.
#pragma once

namespace dunholt::DBKeys {

inline constexpr char id[] = "id";
inline constexpr char name[] = "name";
inline constexpr char typeCake[] = "typeCake";
inline constexpr char unitsPerOrder[] = "unitsPerOrder";
inline constexpr char boxArrangement[] = "boxArrangement";
inline constexpr char boxType[] = "boxType";
inline constexpr char unitsPerShelf[] = "unitsPerShelf";
inline constexpr char shelfArrangement[] = "shelfArrangement";
inline constexpr char shelfType[] = "shelfType";
inline constexpr char orderPrice[] = "orderPrice";
inline constexpr char unitPrice[] = "unitPrice";
inline constexpr char marketPrice[] = "marketPrice";
inline constexpr char minPrice[] = "minPrice";
inline constexpr char maxPrice[] = "maxPrice";
inline constexpr char deliveryTime[] = "deliveryTime";
inline constexpr char license[] = "license";

inline constexpr char null[] = "@null";

}  // namespace dunholt::DBKeys
