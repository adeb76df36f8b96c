#include "shell/save/record_lists.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>

#include "building/house/building_house_container.h"
#include "engine/core/strings.h"
#include "engine/data/record.h"
#include "shell/config/product_container.h"
#include "shell/save/game_data.h"

namespace dunholt {
namespace {

using Fit = bool (*)(const Json&);

// A record is judged only as a whole here: what is wrong inside it is the reading's to judge.
template <class T>
bool Fits(const Json& json) {
  if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
    return json.IsObject();
  } else {
    T value{};
    return FromJson(json, value);
  }
}

// One dictionary of the document: where its two lists are, and what each may hold.
struct RecordList {
  std::string_view section;
  std::string_view keys;
  std::string_view values;
  Fit keyFits;
  Fit valueFits;
};

struct ListFinder {
  std::string_view section;
  std::vector<RecordList>& lists;

  template <class T>
  void operator()(const char*, T&) {}

  template <class Key, class Value>
  void operator()(const char* keys, const char* values, OrderedMap<Key, Value>&) {
    lists.push_back({section, keys, values, &Fits<Key>, &Fits<Value>});
  }
};

std::vector<RecordList> ListsOfTheDocument() {
  std::vector<RecordList> lists;
  GameData game;
  auto eachSection = [&](const char* name, auto& section) {
    ListFinder finder{name, lists};
    section.Fields(finder);
  };
  game.Fields(eachSection);
  return lists;
}

// How the key of a placed object is made: a template's name, "_" and a number, or the number
// alone. Prices, missions and badges are keyed by what they are about and have no rule: of two
// under one key, the second is dropped.
struct KeyRule {
  std::string_view section;
  // The record's member that holds the key's number; null where the number is a counter's alone.
  const char* idMember;
  bool randomNumbers;
  // Null for a key that is the number alone.
  std::string (*templateOf)(const Json& record, std::string_view key);
};

std::string TemplateInKey(const Json&, std::string_view key) {
  return std::string(key.substr(0, key.rfind('_')));
}

// The box's model is in its record as well, and the key stands for it.
std::string BoxTemplate(const Json& record, std::string_view key) {
  BoxType type{};
  if (!FromJson(record["_type"], type) || EnumName(type).empty()) return TemplateInKey(record, key);
  return EnumName(type);
}

std::string DecorTemplate(const Json& record, std::string_view key) {
  const DecorStat* stat = ProductContainer::Shipped().FindDecor(record["id"].AsInt(-1));
  return stat ? stat->nameDecor : TemplateInKey(record, key);
}

std::string FurnitureTemplate(const Json& record, std::string_view key) {
  const HouseFurnitureStat* stat =
      BuildingHouseContainer::Shipped().GetFurnitureStatById(record["id"].AsInt(-1));
  return stat ? stat->nameFurniture : TemplateInKey(record, key);
}

constexpr KeyRule kKeyRules[] = {
    {"shelfContainerPrefs", "id", true, &TemplateInKey},
    {"boxContainerPrefs", "_id", false, &BoxTemplate},
    {"cashRegisterContainerPrefs", "id", false, &TemplateInKey},
    {"broomContainerPrefs", "id", true, &TemplateInKey},
    {"decorPrefs", nullptr, false, &DecorTemplate},
    {"houseFurniturePrefs", nullptr, false, &FurnitureTemplate},
    {"garbagePrefs", "_id", true, nullptr},
};

const KeyRule* RuleFor(std::string_view section) {
  const auto found = std::ranges::find(kKeyRules, section, &KeyRule::section);
  return found == std::end(kKeyRules) ? nullptr : found;
}

std::optional<int> NumberOf(const Json& key) {
  if (key.IsWhole()) return key.AsInt();
  const std::string text = key.AsText();
  return ParseInt(std::string_view(text).substr(text.rfind('_') + 1));
}

std::string Label(const Json& key) { return key.IsText() ? key.AsText() : key.Dump(); }

// 3 and 3.0 are one key.
std::string Identity(const Json& key) {
  return key.IsWhole() ? Json(key.AsInt64()).Dump() : key.Dump();
}

// The list of another copy of the document, or null.
const Json* ListIn(const Json* document, std::string_view section, std::string_view list) {
  if (!document) return nullptr;
  const Json* held = document->Find(section);
  held = held ? held->Find(list) : nullptr;
  return held && held->IsArray() ? held : nullptr;
}

class ListMender {
 public:
  ListMender(const RecordList& list, const Json& keys, const std::function<const Json*()>& spare,
             RecordMends& mends)
      : list_(list), rule_(RuleFor(list.section)), spare_(spare), mends_(mends) {
    for (const Json& key : keys.Items()) {
      if (const std::optional<int> number = NumberOf(key)) numbers_.insert(*number);
    }
  }

  // False when nothing needed mending.
  bool Mend(const Json& keys, const Json& values) {
    const std::size_t count = std::max(keys.Size(), values.Size());
    bool changed = false;
    for (std::size_t i = 0; i < count; ++i) {
      const Json* key = i < keys.Size() ? &keys[i] : nullptr;
      const Json* value = i < values.Size() ? &values[i] : nullptr;
      changed |= !Take(key, value, i);
    }
    return changed;
  }

  Json keys = Json::Array();
  Json values = Json::Array();

 private:
  // False when the pair could not go in as it was.
  bool Take(const Json* key, const Json* value, std::size_t index) {
    if (!key || !list_.keyFits(*key)) {
      mends_.dropped.push_back(
          value ? fmt::format("/{}/{}/{}, which has no key it could be filed under", list_.section,
                              list_.values, index)
                : fmt::format("/{}/{}/{}, a key of a wrong kind without a record", list_.section,
                              list_.keys, index));
      return false;
    }
    bool asItWas = true;
    Json record = value ? *value : Json();
    if (!list_.valueFits(record)) {
      const Json* spare = SpareRecord(*key);
      if (!spare) {
        mends_.dropped.push_back(fmt::format("{} in {}, whose record is {}", Label(*key),
                                             list_.section, WhatIsWrong(value)));
        return false;
      }
      mends_.fromSpare.push_back(fmt::format("{} in {}, whose record is {}", Label(*key),
                                             list_.section, WhatIsWrong(value)));
      record = *spare;
      asItWas = false;
    }
    Json filedUnder = *key;
    if (taken_.contains(Identity(*key))) {
      std::optional<Json> own = rule_ ? KeyOfItsOwn(*key, record) : std::nullopt;
      if (!own) {
        mends_.dropped.push_back(
            fmt::format("a second record under {} in {}", Label(*key), list_.section));
        return false;
      }
      mends_.rekeyed.push_back(fmt::format("a second record under {} in {} is now filed under {}",
                                           Label(*key), list_.section, Label(*own)));
      filedUnder = std::move(*own);
      asItWas = false;
    }
    taken_.insert(Identity(filedUnder));
    keys.Push(std::move(filedUnder));
    values.Push(std::move(record));
    return asItWas;
  }

  static std::string_view WhatIsWrong(const Json* value) {
    if (!value) return "missing";
    return value->IsNull() ? "null" : "of a wrong kind";
  }

  const Json* SpareRecord(const Json& key) const {
    const Json* document = spare_();
    const Json* keys = ListIn(document, list_.section, list_.keys);
    const Json* values = ListIn(document, list_.section, list_.values);
    if (!keys || !values) return nullptr;
    for (std::size_t i = 0; i < std::min(keys->Size(), values->Size()); ++i) {
      if ((*keys)[i] == key && list_.valueFits((*values)[i])) return &(*values)[i];
    }
    return nullptr;
  }

  // From the record's id where the key carries it: the key that the spare copy files that id
  // under, or the template's name with it. Otherwise, or where that is taken too, the next free
  // number, which the record then takes as its id.
  std::optional<Json> KeyOfItsOwn(const Json& key, Json& record) {
    const auto free = [&](const Json& candidate) { return !taken_.contains(Identity(candidate)); };
    const std::optional<int> id = rule_->idMember && record[rule_->idMember].IsWhole()
                                      ? std::optional<int>(record[rule_->idMember].AsInt())
                                      : std::nullopt;
    if (id) {
      if (const std::optional<Json> spared = SpareKeyWith(*id); spared && free(*spared)) {
        return spared;
      }
      if (const Json own = MakeKey(key, record, *id); free(own)) return own;
    }
    const int number = NextFreeNumber();
    numbers_.insert(number);
    if (rule_->idMember) record.Set(rule_->idMember, number);
    return MakeKey(key, record, number);
  }

  Json MakeKey(const Json& key, const Json& record, int number) const {
    if (!rule_->templateOf) return number;
    return fmt::format("{}_{}", rule_->templateOf(record, key.AsText()), number);
  }

  std::optional<Json> SpareKeyWith(int id) const {
    const Json* keys = ListIn(spare_(), list_.section, list_.keys);
    if (!keys) return std::nullopt;
    for (const Json& key : keys->Items()) {
      if (list_.keyFits(key) && NumberOf(key) == id) return key;
    }
    return std::nullopt;
  }

  // Past the highest for a counter, the lowest unused for random ids.
  int NextFreeNumber() const {
    const bool counted = !rule_->randomNumbers;
    if (counted && (numbers_.empty() || *numbers_.rbegin() < 0)) return 0;
    if (counted && *numbers_.rbegin() < std::numeric_limits<int>::max()) {
      return *numbers_.rbegin() + 1;
    }
    int number = counted ? 0 : kFirstRandomId;
    while (numbers_.contains(number)) ++number;
    return number;
  }

  const RecordList& list_;
  const KeyRule* rule_;
  const std::function<const Json*()>& spare_;
  RecordMends& mends_;
  std::set<std::string> taken_;
  std::set<int> numbers_;
};

}  // namespace

// A second record under one key, a key without its record and a null record were dropped without
// a word, and gone for good at the next save.
RecordMends MendRecordLists(Json& document, const std::function<const Json*()>& spare) {
  RecordMends mends;
  for (const RecordList& list : ListsOfTheDocument()) {
    Json* section = document.Find(list.section);
    if (!section || !section->IsObject()) continue;
    // An absent list is an empty one: the keys that it leaves without a record are missed too.
    const Json none = Json::Array();
    const Json* keys = section->Find(list.keys);
    const Json* values = section->Find(list.values);
    keys = keys ? keys : &none;
    values = values ? values : &none;
    if (!keys->IsArray() || !values->IsArray()) continue;
    ListMender mender(list, *keys, spare, mends);
    if (!mender.Mend(*keys, *values)) continue;
    section->Set(list.keys, std::move(mender.keys));
    section->Set(list.values, std::move(mender.values));
  }
  return mends;
}

}  // namespace dunholt
