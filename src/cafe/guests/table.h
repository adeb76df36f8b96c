// The cafe's tables and their seats. A guest leaves a seat dirty, and nobody takes a dirty one.
#pragma once

#include <memory>
#include <vector>

#include "cafe/furniture.h"
#include "framework/singleton.h"

namespace dunholt {

class NPCBehaviour;
class Table;

class TableSlot : public Tracked {
 public:
  TableSlot(Table& table, SceneObject& slotTarget) : SlotTarget(slotTarget), _table(table) {}

  bool HasGarbage = false;
  // Seated, or sitting down.
  Ref<NPCBehaviour> CurrentNpc;
  // The pose of a seated guest.
  Ref<SceneObject> SlotTarget;

  Vec3 Position() const { return SlotTarget->Position(); }
  bool IsOccupied() const { return static_cast<bool>(CurrentNpc); }
  bool IsAssignable() const { return !IsOccupied(); }

  void AssignNpc(NPCBehaviour& occupant);
  void Free(bool leaveGarbage);
  void Clean();

 private:
  Table& _table;
};

class Table : public Component, public IMoveableObject {
 public:
  std::vector<Ref<SceneObject>> slots;
  bool autoRegister = true;

  // Makes the seats anew and gives them these guests, in order and unannounced.
  void Initialize(const std::vector<Ref<NPCBehaviour>>& occupants);
  bool HasSlotFree() const { return static_cast<bool>(TryGetFreeSlot()); }
  // The first that is empty and clean; empty when there is none.
  Ref<TableSlot> TryGetFreeSlot() const;

  // Both leave every seat free and clean.
  void Place(Vec3 worldPos) override;
  void Pickup() override;

  void NotifySlotFree(TableSlot& slot);
  void NotifySlotCleaned(TableSlot& slot);

 private:
  void Started() override;
  void InitializeSlots();

  std::vector<std::unique_ptr<TableSlot>> _tableSlots;
};

class TableManager : public SceneSingleton<TableManager> {
 public:
  Event<Table&> OnTableAdded;
  Event<Table&> OnTableRemoved;
  Event<Table&, TableSlot&> OnTableOccupied;
  Event<Table&, TableSlot&> OnTableDirty;
  // A seat was given up, clean or not.
  Event<Table&, TableSlot&> OnTableFree;
  Event<Table&, TableSlot&> OnTableCleaned;

  void Add(Table& table);
  void Remove(Table& table);
  void NotifySlotOccupied(Table& table, TableSlot& slot) { OnTableOccupied.Raise(table, slot); }
  void NotifySlotDirty(Table& table, TableSlot& slot) { OnTableDirty.Raise(table, slot); }
  void NotifySlotFree(Table& table, TableSlot& slot) { OnTableFree.Raise(table, slot); }
  void NotifySlotCleaned(Table& table, TableSlot& slot) { OnTableCleaned.Raise(table, slot); }
  // Any with a free seat; empty when there is none.
  Ref<Table> TryGetTable() const;

 private:
  std::vector<Ref<Table>> _tables;
};

}  // namespace dunholt
