#!/usr/bin/env python3
"""Writes tests/saves/late.json: the full store that the budgets are measured on.

Every section and warehouse expansion is open, 60 sales shelves hold 3,000 units or more, five
registers are staffed, every service and member of staff is at work, 100 boxes wait in the
warehouse, and the store is open for business in the morning of a late day.

It starts from the document that the game itself writes for tests/saves/tutorial-done.json, so
every member is present and of the present format, and fills that from the tables in data/. Run
it from the top of the repository after building, whenever the save format changes:

    tools/make_late_save.py [--playtest build/playtest] [--out tests/saves/late.json]
"""

import argparse
import csv
import json
import math
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The plan of the sales floor (src/content/scenes/store_plan.h), in metres: x across, z deep.
SECTION_SIZE = (4.45572, 3.187806)
SECTION_COLUMNS, SECTION_ROWS = 4, 3
FLOOR_WEST = -SECTION_SIZE[0]
FLOOR_BACK = -SECTION_ROWS * SECTION_SIZE[1]
FLOOR_EAST_OF_FIRST_ROOM = SECTION_SIZE[0]
WAREHOUSE_EAST = FLOOR_WEST - 0.24  # behind the wall
EXPANSIONS = 6

# Fixtures (data/shelves.csv): the size of each kind, and its width and depth as modelled.
SIZE = {"Shelf": "Middle", "Fridge": "Middle", "Fruit_Shelf": "Small", "Freezer": "Middle"}
FOOTPRINT = {"Shelf": (1.22, 0.5), "Fridge": (1.22, 0.6), "Fruit_Shelf": (1.22, 0.76),
             "Freezer": (1.22, 0.76)}
FIXTURE_GAP = 0.1

# The numbers of the save format's enumerations (src/stock/...).
TYPE_CONTAIN = {"Shelf": 0, "Fruit_Shelf": 1, "Freezer": 2, "Fridge": 3}
BOX_TYPE = {"Box_Fruit": 0, "Box_1": 1, "Box_2": 3, "Box_3": 4}
TYPE_SIZE = {"4x3x1": 212, "4x2x1": 308, "3x2x1": 1106}
BOX_HALF_HEIGHT = {"Box_Fruit": 0.095, "Box_1": 0.12, "Box_2": 0.12, "Box_3": 0.12}
TYPE_CLEANER_FOREVER = 3
CLEANER_SHIFT_MINUTES = 840  # what hiring the cleaner gives (src/staff/cleaner/cleaner_manager.h)
PERMANENT = -100.0  # a cashier's minutes left, for one who stays for good
PERMANENT_CASHIER = 0  # the record in data/cashiers.json of the cashier who stays for good

SHELVES = 60
UNITS_WANTED = 3000
REGISTERS = 5
BOXES = 100
LEVEL = 50

# Groups of four fixtures of one kind, back to back in rows across the floor. Rows run from the
# back wall forward; each is (the z of its back, facing the street or not).
ROWS = [(FLOOR_BACK + 0.06, True), (-6.84, False), (-6.82, True), (-4.14, False)]
GROUPS = ["Shelf", "Fridge", "Shelf", "Fruit_Shelf", "Freezer", "Shelf", "Fridge", "Shelf",
          "Fruit_Shelf", "Fridge", "Shelf", "Freezer", "Fruit_Shelf", "Shelf", "Fridge"]


def table(name):
    with open(ROOT / "data" / name, newline="", encoding="utf-8") as file:
        lines = [line for line in file if not line.startswith("#")]
    return list(csv.DictReader(lines))


def yaw_rotation(degrees):
    half = math.radians(degrees) / 2
    return {"x": 0, "y": round(math.sin(half), 7), "z": 0, "w": round(math.cos(half), 7)}


def point(x, y, z):
    return {"x": round(x, 4), "y": round(y, 4), "z": round(z, 4)}


def capacity(arrangement):
    across, deep, high = (int(n) for n in arrangement.split("x"))
    return across * deep * high


def base_document(playtest):
    script = "load tests/saves/tutorial-done.json\nlaunch\nget\nquit\n"
    result = subprocess.run([playtest, "-"], input=script, capture_output=True, text=True,
                            cwd=ROOT, check=False)
    if result.returncode != 0:
        sys.exit(f"{playtest} failed:\n{result.stderr}")
    return json.loads(result.stdout.splitlines()[0])


def fixture_places():
    """(kind, x, z, yaw) for every fixture, in blocks of four alike."""
    # The first room keeps its front row clear for the first register's queue.
    blocks = [(-1.9, ROWS[:3])] + [(FLOOR_EAST_OF_FIRST_ROOM + 0.25 + i * 6.05, ROWS)
                                   for i in range(3)]
    kinds = iter(GROUPS)
    places = []
    for west, rows in blocks:
        for back, to_street in rows:
            kind = next(kinds)
            width, depth = FOOTPRINT[kind]
            for i in range(4):
                x = west + i * (width + FIXTURE_GAP) + width / 2
                z = back + depth / 2 if to_street else back - depth / 2
                places.append((kind, x, z, 0 if to_street else 180))
    return places


def build_shelves(products):
    by_kind = {kind: [p for p in products if p["shelfType"] == kind] for kind in TYPE_CONTAIN}
    stats = {(row["shelfType"], row["shelfSize"]): row for row in table("shelves.csv")}
    keys, values, units = [], [], 0
    turn = {kind: 0 for kind in TYPE_CONTAIN}
    for number, (kind, x, z, yaw) in enumerate(fixture_places()):
        shelf_id = 100001 + number
        compartments = []
        for slot in range(int(stats[(kind, SIZE[kind])]["compartments"])):
            product = by_kind[kind][turn[kind] % len(by_kind[kind])]
            turn[kind] += 1
            room = capacity(product["shelfArrangement"])
            # A busy morning: most are full, some have been picked at.
            quantity = room - (number + slot) % 3
            units += quantity
            compartments.append({"_id": room, "_productName": product["productName"],
                                 "_productQuantity": quantity, "_productID": int(product["id"]),
                                 "_spot": [], "_sizeContain": 0})
        keys.append(f"{SIZE[kind]}_{kind}_{shelf_id}")
        values.append({"id": shelf_id, "_position": point(x, 0, z), "_rotation": yaw_rotation(yaw),
                       "currentLevel": (number % 5), "_compartments": compartments,
                       "isWarehouse": False, "decorIndex": []})
    return keys, values, units


def build_registers():
    """The first where a new game has it, and one at the front of each column of sections."""
    keys, values = [], []
    for number in range(REGISTERS):
        x = 2.7 + number * SECTION_SIZE[0]
        keys.append(f"CashRegister_{number}")
        values.append({"id": number, "_position": point(x, 0, -1.9 if number else -2.4),
                       "_rotation": yaw_rotation(270), "cashierID": PERMANENT_CASHIER,
                       "cashierTimeRemain": PERMANENT, "cashierName": f"Cashier {number + 1}"})
    return keys, values


def build_boxes(products):
    """Ten rows of ten on the warehouse floor, behind its bay."""
    keys, values = [], []
    for number in range(BOXES):
        product = products[(number * 7) % len(products)]
        kind = product["boxType"]
        box_id = number + 1
        x = WAREHOUSE_EAST - 0.6 - (number % 10) * 0.7
        z = -4.8 - (number // 10) * 0.75
        keys.append(f"{kind}_{box_id}")
        values.append({"_id": box_id, "_idItem": int(product["id"]),
                       "_position": point(x, BOX_HALF_HEIGHT[kind], z),
                       "_rotation": yaw_rotation(0),
                       "_typeSizeContain": TYPE_SIZE[product["boxArrangement"]],
                       "_type": BOX_TYPE[kind], "quantity": capacity(product["boxArrangement"]),
                       "_shelfSize": 0, "_shelfType": TYPE_CONTAIN[product["shelfType"]],
                       "_boxItemType": 0, "isBoxFuniture": False, "_inStorage": False,
                       "idShelf": 0, "idRow": 0, "idColumn": 0, "decorId": 0, "decorName": ""})
    return keys, values


def fill(document):
    products = table("products.csv")
    licences = table("licenses.csv")

    shelf_keys, shelf_values, units = build_shelves(products)
    if units < UNITS_WANTED:
        sys.exit(f"the shelves hold only {units} units")
    shelves = document["shelfContainerPrefs"]
    shelves.update(keys=shelf_keys, values=shelf_values, currentCashRegisterBuy=REGISTERS,
                   currentCashRegisterCanBuy=REGISTERS)

    register_keys, register_values = build_registers()
    registers = document["cashRegisterContainerPrefs"]
    registers.update(cashRegisterCount=REGISTERS, countCashierIAPMax=REGISTERS,
                     keys=register_keys, values=register_values)

    box_keys, box_values = build_boxes(products)
    document["boxContainerPrefs"].update(boxCount=BOXES + 1, boxKey=box_keys, boxData=box_values)

    document["productContainerPrefs"].update(keys=[int(p["id"]) for p in products],
                                             values=[float(p["marketPrice"]) for p in products])

    user = document["userPrefs"]
    user.update(money=250000.0, mcoin=500, ticket=20, level=LEVEL, exp=0,
                licenseUnlock=len(licences), starRate=5)
    document["licensePrefs"]["listUnlock"] = [
        i < len(licences) for i in range(len(document["licensePrefs"]["listUnlock"]))]
    sections = document["seactionPrefs"]["listUnlock"]
    document["seactionPrefs"]["listUnlock"] = [
        i <= SECTION_COLUMNS * SECTION_ROWS for i in range(len(sections))]

    warehouse = document["warehousePrefs"]
    # A cleaner is hired for a shift of game minutes; none works for ever.
    warehouse.update(isBuyService=True, isBuyStaff=True, isActiveCleaner=True,
                     typeCleaner=TYPE_CLEANER_FOREVER, timeRemaining=CLEANER_SHIFT_MINUTES)
    warehouse["listUnlock"] = [0 < i <= EXPANSIONS for i in range(len(warehouse["listUnlock"]))]

    services = document["servicePrefs"]
    services.update(isBuyCamera=True, isBuySecurityGate=True, isActiveSecurityStaff=True,
                    isBuySecurityStaff=True, timeRemainingSecurity=-1,
                    isBuyServiceSecurityStaff=True)
    count = len(table("services.csv"))
    services["listUnlock"] = [0 < i <= count for i in range(len(services["listUnlock"]))]

    document["dayGameplayPrefs"].update(day=40, open=True, isStartDay=True, isEndDay=False,
                                        storeRate=100, clean=100, timeInGameplay=30)
    document["DayPrefs"]["day"] = 40
    # Long past the fishing lesson.
    document["fishingPrefs"].update(showFishingTut=True, fishingTut=True)
    document["deliveryPrefs"].update(itemsCart=[], remainingTime=0)
    return units


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", default="build/playtest")
    parser.add_argument("--out", default="tests/saves/late.json")
    options = parser.parse_args()

    document = base_document(options.playtest)
    units = fill(document)
    text = json.dumps(document, ensure_ascii=False, separators=(",", ":"))
    (ROOT / options.out).write_text(text + "\n", encoding="utf-8")
    print(f"{options.out}: {SHELVES} shelves holding {units} units, {REGISTERS} registers, "
          f"{BOXES} boxes")


if __name__ == "__main__":
    main()
