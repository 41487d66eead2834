"""Economy rows of the Gearloft tables: real-money items with their product keys, gift bags whose
contents are reward rows, box draw pools, car sets, research chains, offline effects and the
economy's settings. The values make the economy's documented figures reproducible."""

# Gift bag contents: (reward row id, item id, amount); the bag lists the row ids joined by ";".
GIFT_CONTENTS = {
    10002: [(90001, 3, 100), (90002, 4001, 2)],
    10003: [(90003, 3, 300), (90004, 5001, 2)],
    10004: [(90005, 3, 800), (90006, 6001, 2)],
}
PRODUCT_KEYS = {10001: "gl_staff", 10002: "gl_gift_1", 10003: "gl_gift_2", 10004: "gl_gift_3", 11001: "gl_map"}
BOX_FUNCS = (201, 202, 203)
# Research effects per type: value (1/10000) and the price of the first row of a chain.
RESEARCH_VALUES = {1: 9000, 2: 15000, 3: 500, 4: 1000, 5: 2000, 6: 50000, 7: 5000, 8: 10000}


def extend(t, L):
    for row in t["ItemsConfig"]:
        if row["id"] in PRODUCT_KEYS:
            row["param"] = PRODUCT_KEYS[row["id"]]
        if row["id"] in GIFT_CONTENTS:
            row["param2"] = ";".join(str(rid) for rid, _, _ in GIFT_CONTENTS[row["id"]])
    # Boxes show an effect where their draw window places them.
    for row in t["ItemsConfig"]:
        if row["id"] in (4001, 5001, 6001):
            row["effectId"] = [3001]

    rewards = [r for r in t["RewardConfig"] if r["type"] // 10 not in BOX_FUNCS]
    for rid, item, amount in [c for bag in GIFT_CONTENTS.values() for c in bag]:
        rewards.append(dict(id=rid, type=0, itemId=item, weight=0, paramMin=amount, paramMax=amount, des="",
                            preCondition=0, preCarQuality=[]))
    # Box pools: item id = car id * 100 + the quality the car needs (1 also offers cars not owned).
    rid = 91000
    for f in BOX_FUNCS:
        for d in range(7):
            for k in range(4):
                stall = 1 + (d + k + f) % 9
                car = stall * 100 + 1 + (k + d) % 5
                need = 1 if f != 203 or k < 2 else 2
                rewards.append(dict(id=rid, type=f * 10 + d, itemId=car * 100 + need, weight=10 + 5 * k, paramMin=1,
                                    paramMax=1, des="", preCondition=0 if k < 3 else 2, preCarQuality=[]))
                rid += 1
    t["RewardConfig"] = rewards

    # Chip slots per quality: three chips unlock a car.
    for row in t["QualityConfig"]:
        row["chip"] = [3, 4, 5, 6, 8, 10][row["id"] - 1]

    # Car sets: a collection rate of a few times, each set after the previous one.
    for row in t["CarFetterConfig"]:
        row["typeRate"] = row["id"] + 1

    # Research: chains per currency (gold 1-12, stock 13-24, diamonds 25-30), every type present.
    res = []
    for i in range(1, 31):
        money = 1 if i <= 12 else (2 if i <= 24 else 3)
        rtype = 1 + (i - 1) % 8
        res.append(dict(id=i, PreID=(0 if i in (1, 13, 25) else i - 1), moneyID=money, parkingID=(i - 1) % 10,
                        level=1 + (i - 1) % 3, rType=rtype, value=RESEARCH_VALUES[rtype],
                        priceBigNum=("" if money == 3 else str(100 * 3 ** ((i - 1) % 12))),
                        priceInt=(10 * i if money == 3 else 0), isloop=(1 if i in (12, 30) else 0)))
    # The tutorial guides the first gold project: automatic production of the first stall. It
    # trades places with the chain's eighth.
    for row, (rtype, parking) in ((res[0], (8, 1)), (res[7], (1, 7))):
        row.update(rType=rtype, parkingID=parking, value=RESEARCH_VALUES[rtype])
    t["ResearchConfig"] = res
    names = {1: ("生产时间", "Production time"), 2: ("利润", "Profit"), 3: ("市值", "Stock"), 4: ("升级花费", "Level cost"),
             5: ("额外利润", "Extra profit"), 6: ("车位等级", "Stall levels"), 7: ("金币奖励", "Gold reward"),
             8: ("自动生产", "Automatic production")}
    t["ResearchTypeConfig"] = [dict(id=r * 100 + whole + 1, rType=r, icon=f"invest_{r}",
                                    des=L(f"GL.ResearchType.{r}.{whole}", zh + ("(全部)" if whole else ""),
                                          en + (" (all stalls)" if whole else "")))
                               for r, (zh, en) in names.items() for whole in (0, 10)]

    effects = [e for e in t["EffectConfig"] if e["id"] not in (10001, 10002)]
    effects += [dict(id=10001, type=1, res="effect/ui/offline_coin", duration=1.5),
                dict(id=10002, type=1, res="effect/ui/offline_coin_double", duration=2.0)]
    t["EffectConfig"] = effects


def settings(s):
    s.update(boxA="100", boxP=20000, boxN1=30, boxN2=90, BoxTenDiscount=9000, boxAnimInterval=5000,
             Selln0=10000, Selln1=5000, Sellnr1=2, Selln2=2000, Sellnr2=3, SellBuffUpper=10, SellAddSellTime=2,
             StockRate=2500, offlineTime=300, offlineMultiple=2, OffLineMaxTime=28800,
             RePatChipToDiamond=[1, 2, 5, 10, 20, 50])
