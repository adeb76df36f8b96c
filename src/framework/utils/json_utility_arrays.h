// A list as a JSON document of its own: {"Items": [...]}.
#pragma once

#include "engine/data/record.h"

namespace dunholt::JsonUtilityArrays {

template <class T>
struct Wrapper {
  std::vector<T> Items;

  void Fields(auto& field) { field("Items", Items); }
};

template <class T>
std::string ToJson(std::vector<T> array, bool prettyPrint = false) {
  const Json json = dunholt::ToJson(Wrapper<T>{std::move(array)});
  return prettyPrint ? json.Pretty() : json.Dump();
}

// Empty for a text that is no such document.
template <class T>
std::vector<T> FromJson(std::string_view text) {
  Wrapper<T> wrapper;
  if (const std::optional<Json> json = Json::Parse(text)) dunholt::FromJson(*json, wrapper);
  return std::move(wrapper.Items);
}

}  // namespace dunholt::JsonUtilityArrays
