"""A purchase pays exactly once, whatever the store tells again and whenever the game dies.

At each step of a purchase, from the store's Buy to the coins that land and a start after that, the store tells of the
same order again in the forms that a store may give it, and then the game goes on, restarts or is killed.
"""

import json
import random

import soak

PACK = "coins1"
PACK_COINS = 2_000_000
# The first order that the test store takes in a new data folder.
ORDER = "TEST-1"

COLLECT = ["until CollectPopup", "wait 0.5", "tap collectButton"]
STEPS = {
    **{f"frame{count}": ["until standin:store.orderCount != $orders", f"frames {count}"] for count in range(4)},
    "popup": ["until CollectPopup"],
    "tap": COLLECT,
    "granted": [*COLLECT, "until setting:TRANSACTION_NUM == 1"],
    "landed": [*COLLECT, "until gone CollectPopup"],
    "next-start": [*COLLECT, "until gone CollectPopup", "restart", "lobby"],
}
LIVES = {"on": [], "restart": ["restart"], "kill": ["kill"]}


def product_id():
    rows = json.loads((soak.ROOT / "build/assets/remote/InAppPurchase.json").read_text())["results"]
    return next(row["ProductID_Android"] for row in rows if row["objectId"] == PACK)


def repeats(product):
    """The order as the store first told it, once more with a field that it adds later, and with a token beside."""
    receipts = ({"orderId": ORDER}, {"orderId": ORDER, "acknowledged": True},
                {"orderId": ORDER, "purchaseToken": "token-1", "purchaseTime": 1_799_841_600_123})
    return json.dumps([{"purchasedID": product, "receiptInfo": receipt} for receipt in receipts])


def told_again(step, life):
    told = f"standin store orders {soak.quoted(repeats(product_id()))}"
    paid = [f"expect credits == $coins+{PACK_COINS}", "expect setting:TRANSACTION_NUM == 1"]
    soak.play([f"include {soak.PLAYTHROUGHS}/no_placements.lines", f"include {soak.PLAYTHROUGHS}/store/order.lines",
               *STEPS[step], told, *LIVES[life], "lobby", "wait 2", "lobby", *paid,
               told, "restart", "lobby", "wait 2", "lobby", *paid])


def cases(short):
    every = [(step, life) for step in STEPS for life in LIVES]
    for step, life in random.Random(2).sample(every, 4) if short else every:
        yield f"told-again-{step}-{life}", told_again, step, life
