/*
 * Keeps the seats of each table and reports to TableManager when a guest takes one, gives it up or
 * has it cleaned. Seats are built from the table's scene objects when it starts, and again when
 * guests are dealt out to it. A search asks the manager for a table and then the table for a seat,
 * and both steps end in the same test: no guest and no garbage.
 */
#include "cafe/guests/table.h"

#include "cafe/guests/npc_behaviour.h"
#include "engine/core/log.h"

namespace dunholt {
namespace {

TableManager& Tables() { return *TableManager::Instance(); }

}  // namespace

void TableSlot::AssignNpc(NPCBehaviour& occupant) {
  CurrentNpc = occupant;
  Tables().NotifySlotOccupied(_table, *this);
}

void TableSlot::Free(bool leaveGarbage) {
  // Guest and garbage are both settled before the event, so a listener can read from the slot
  // whether the seat is dirty.
  CurrentNpc = nullptr;
  HasGarbage = leaveGarbage;
  Tables().NotifySlotFree(_table, *this);
}

void TableSlot::Clean() {
  HasGarbage = false;
  Tables().NotifySlotCleaned(_table, *this);
}

void Table::NotifySlotFree(TableSlot& slot) { Tables().NotifySlotFree(*this, slot); }
void Table::NotifySlotCleaned(TableSlot& slot) { Tables().NotifySlotCleaned(*this, slot); }

void Table::Started() {
  InitializeSlots();
  if (autoRegister) Tables().Add(*this);
}

void Table::InitializeSlots() {
  // This drops the old seats with their guests and garbage, and raises no event.
  _tableSlots.clear();
  for (const Ref<SceneObject>& seat : slots) {
    _tableSlots.push_back(std::make_unique<TableSlot>(*this, *seat));
  }
}

void Table::Initialize(const std::vector<Ref<NPCBehaviour>>& occupants) {
  InitializeSlots();
  // With too many guests nobody is seated, and the new seats stay empty.
  if (occupants.size() > slots.size()) {
    return Log::Error("Table {} has more occupants than slots. Occupants: {}, Slots: {}",
                      Object().name, occupants.size(), slots.size());
  }
  for (std::size_t i = 0; i < occupants.size(); ++i) _tableSlots[i]->CurrentNpc = occupants[i];
}

Ref<TableSlot> Table::TryGetFreeSlot() const {
  for (const auto& slot : _tableSlots) {
    if (slot->IsAssignable() && !slot->HasGarbage) return *slot;
  }
  return nullptr;
}

void Table::Place(Vec3) {
  // Seats are cleared before the table is listed, so listeners to OnTableAdded find them free.
  for (const auto& slot : _tableSlots) {
    slot->HasGarbage = false;
    slot->CurrentNpc = nullptr;
  }
  Tables().Add(*this);
}

void Table::Pickup() {
  // Unlisted first, so a listener to the seat events below cannot get this table from TryGetTable.
  Tables().Remove(*this);
  for (const auto& slot : _tableSlots) slot->Free(false);
}

void TableManager::Add(Table& table) {
  if (std::ranges::count(_tables, Ref(table))) return Log::Warning("Table already registered");
  _tables.push_back(table);
  OnTableAdded.Raise(table);
}

void TableManager::Remove(Table& table) {
  if (!EraseFirst(_tables, table)) return Log::Warning("Table not registered");
  OnTableRemoved.Raise(table);
}

Ref<Table> TableManager::TryGetTable() const {
  for (const Ref<Table>& table : InRandomOrder(_tables)) {
    if (table->HasSlotFree()) return table;
  }
  return nullptr;
}

}  // namespace dunholt
