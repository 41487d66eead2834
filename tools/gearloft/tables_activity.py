"""Activity rows of the Gearloft tables: UI nodes and their hint monitors (with the module of
each node), treasure cells, daily rewards, seven-day sign-in (two rounds), cumulative login,
one notification per notifier, the leaderboard's simulated players, rank mapping and growth
rows, and the activity settings. Reward rows of the activities use ids from 95001."""

# (node id, window, element name, watched message keys, dot template, edge, behaviour).
DOT = "Prefabs/UI/HintPoint/HintPoint.prefab"
SCENE_DOT = "Prefabs/UI/HintPoint/hintPointScene.prefab"
TAG = "Prefabs/UI/HintPoint/TagHintPoint.prefab"
BUBBLE = "Prefabs/UI/HintPoint/bubbleItem.prefab"
MONEY = ["RefreshMoney", "RefreshMarkeyValue", "RefreshStone"]
NODES = [
    (2, "MainSceneFunUI", "btnInvest", ["toggleMoneyInvest", "toggleMarketInvest"], DOT, 1, ""),
    (3, "AutoTypeDrawUI", "btnOpen1", ["RefreshCu"], DOT, 1, ""),
    (4, "AutoTypeDrawUI", "btnOpen2", ["RefreshSilver"], DOT, 1, ""),
    (5, "AutoTypeDrawUI", "btnOpen3", ["RefreshGold"], DOT, 1, ""),
    (6, "InvestUI", "toggleMoneyInvest", MONEY, DOT, 1, ""),
    (7, "MainSceneFunUI", "btnGlobalTravel", ["Travel_ChangeEnergyUI"], DOT, 1, ""),
    (8, "AutoTypeDrawUI", "toggleATD", [f"toggleType{s}" for s in range(1, 10)], DOT, 1, ""),
    (9, "InvestUI", "toggleMarketInvest", MONEY, DOT, 1, ""),
    (10, "InvestUI", "toggleJewelInvest", ["RefreshStone"], DOT, 1, ""),
] + [(10 + s, "AutoTypeDrawUI", f"toggleType{s}", ["NewCarTypePaper"], DOT, 1, "") for s in range(1, 10)] + [
    (20, "GameScene", "btnSell", ["RefreshSellCD", "RemoveBuffSellTime"], BUBBLE, 2, "SellBubbleMono"),
    (21, "GameScene", "btnPort", ["Port_CollectionMoneyRefresh", "RemoveBuffPort", "AddBuff", "Stall_AddUpMoneyChange"],
     SCENE_DOT, 2, ""),
    (22, "GameScene", "btnCarShow", ["CarShowCD", "CarShowCDComplete", "HoldCarShowResponse", "RefreshMarkeyValue"],
     BUBBLE, 2, "CarShowBubbleMono"),
    (23, "GameScene", "btnRemoval", MONEY, BUBBLE, 2, "MapBubbleMono"),
    (24, "MainSceneFunUI", "btnCarType", ["toggleATD", "toggleCarFetter"], DOT, 1, ""),
    (25, "MainSceneFunUI", "btnTreasureBox", ["btnOpen1", "btnOpen2", "btnOpen3"], DOT, 1, ""),
    (27, "MainSceneFunUI", "btnSevenDay", ["SevenDaysIn_Refresh"], DOT, 1, ""),
    (28, "MainSceneFunUI", "btnDayReward", ["DayReward_btnClick"], DOT, 1, ""),
    (29, "AutoTypeDrawUI", "toggleCarFetter", ["CarFetter_Refresh"], DOT, 1, ""),
    (31, "MainSceneFunUI", "btnAchievement", ["AchievementRefresh"], DOT, 1, ""),
    (32, "MainSceneFunUI", "btnGoldSupply", ["GoldSupplyRefresh"], DOT, 1, ""),
    (33, "MainSceneFunUI", "btnTreasure", ["TreasureRefresh"], DOT, 1, ""),
    (34, "MainSceneFunUI", "btnDayTask", ["DailyTask_Referesh"], DOT, 1, ""),
    (35, "MainSceneFunUI", "btnTalent", ["RefreshMoney"], DOT, 1, ""),
    (36, "MainSceneFunUI", "btnAddupLogin", ["AddupLogin_RefreshHint"], DOT, 1, ""),
    (37, "AutoTypeDrawUI", "ATDFiledItem(Clone)", ["NewCarTypePaper"], TAG, 2, "CarTypeItemHintPointMono"),
    (38, "AutoTypeDrawUI", "hintParObj", ["CarFetter_Refresh"], TAG, 2, "CarFetterItemHintPointMono"),
    (39, "AutoTypeDrawUI", "btnATDCuOpenTen", ["RefreshCu"], DOT, 1, ""),
    (40, "AutoTypeDrawUI", "btnATDSliverOpenTen", ["RefreshSilver"], DOT, 1, ""),
    (41, "AutoTypeDrawUI", "btnATDGoldOpenTen", ["RefreshGold"], DOT, 1, ""),
    (42, "AutoTypeDrawUI", "btnATDCuOpenN", ["RefreshCu"], DOT, 1, ""),
    (43, "AutoTypeDrawUI", "btnATDSliverOpenN", ["RefreshSilver"], DOT, 1, ""),
    (44, "AutoTypeDrawUI", "btnATDGoldOpenN", ["RefreshGold"], DOT, 1, ""),
]
# Element names the module rows already use that are hint nodes too: the module keeps them
# under the hint node's id.
MODULE_NODES = {"btnInvest": 2, "btnSell": 20, "btnPort": 21, "btnCarShow": 22, "btnRemoval": 23, "btnTreasure": 33,
                "btnAddupLogin": 36}
# Hint nodes that belong to a module: the dot stays off while the module is locked.
EXTRA_MODULE_NODES = {3: [25], 1: [35]}

REWARD_BASE = 95001


def _rewards(t):
    """(item id, min, max) per reward row of the activities, in id order."""
    rows = [
        (1, 60, 120), (3, 10, 20), (2, 5, 10), (4001, 1, 1), (5001, 1, 1), (6001, 1, 1),  # 95001..95006
        (1, 300, 600), (3, 30, 50), (3, 5, 5), (4001, 2, 2), (1, 120, 120), (3, 20, 20),  # 95007..95012
        (2, 20, 20), (5001, 2, 2), (6001, 2, 2), (3, 100, 100),  # 95013..95016
        (102, 2, 2),  # 95017: two of car 102
    ]
    for i, (item, lo, hi) in enumerate(rows):
        t["RewardConfig"].append(dict(id=REWARD_BASE + i, type=0, itemId=item, weight=0, paramMin=lo, paramMax=hi, des="",
                                      preCondition=0, preCarQuality=[]))


def _hints(t):
    nodes = {n[0] for n in NODES}
    # Module rows point at the hint node where the element is one; other module nodes stay.
    renamed = {}
    kept = []
    for row in t["UINodeConfigConfig"]:
        if row["node"] in MODULE_NODES:
            renamed[row["nodeId"]] = MODULE_NODES[row["node"]]
        else:
            kept.append(row)
    t["UINodeConfigConfig"] = kept + [dict(nodeId=n, uiName=ui, node=name) for n, ui, name, *_ in NODES]
    for row in t["ModuleOpenConfig"]:
        ids = [renamed.get(i, i) for i in row["UINodeId"]]
        ids += [i for i in EXTRA_MODULE_NODES.get(row["moduleId"], []) if i not in ids]
        row["UINodeId"] = ids
    t["UIMonitorConfigConfig"] = [dict(id=i + 1, nodeId=n, offect=[-12, -12] if edge == 1 else [0, 40], scale=[1, 1],
                                       tipsEvent=keys, hintStyle=style, hintType=edge, monoType=mono)
                                  for i, (n, ui, name, keys, style, edge, mono) in enumerate(NODES)]
    assert len(nodes) == len(NODES)


def _activities(t, L):
    r = REWARD_BASE
    t["TreasureConfig"] = [dict(id=1, rewardId1=r, rewardId2=r + 1, rewardId3=0),
                           dict(id=2, rewardId1=r + 2, rewardId2=r + 3, rewardId3=0),
                           dict(id=3, rewardId1=r, rewardId2=r + 4, rewardId3=r + 1),
                           dict(id=4, rewardId1=r + 6, rewardId2=r + 7, rewardId3=r + 16),
                           dict(id=5, rewardId1=r + 2, rewardId2=r + 5, rewardId3=r + 1),
                           dict(id=6, rewardId1=r + 6, rewardId2=r + 5, rewardId3=r + 7)]
    t["DayRewardConfig"] = [dict(id=i, title=L(f"GL.DayReward.Title.{i}", zh, en), btnLbl=L("GL.DayReward.Btn", "领取", "Claim"),
                                 times=times, rewardPoolId=reward)
                            for i, zh, en, times, reward in [(1, "免费金币", "Free gold", 3, r + 10),
                                                             (2, "免费钻石", "Free diamonds", 2, r + 11),
                                                             (3, "免费宝箱", "Free box", 1, r + 3)]]
    week = [r + 10, r + 8, r + 12, r + 9, r + 13, r + 11]
    rows = []
    for rnd in (1, 2):
        for d in range(1, 8):
            ids = [week[(d - 1 + rnd) % len(week)]] if d < 7 else [r + 15, r + 14 if rnd == 1 else r + 5]
            rows.append(dict(id=rnd * 1000 + d, rewardPoolId=ids))
    t["SevenDaysInConfig"] = rows
    t["AddupLoginConfig"] = [dict(id=d, rewardId=[week[d % len(week)]] + ([r + 15] if d % 7 == 0 else []), isTarget=(d % 7 == 0))
                             for d in range(1, 15)]
    notify = [("AddupLoginNotify", 18, 1, "累计登录", "Daily login", "今天的累计登录奖励还没领取", "Your login reward is waiting", 0, 60),
              ("SevenDaysInNotify", 0, 1, "签到", "Sign-in", "今天还没有签到", "You have not signed in today", 0, 60),
              ("TreasureNotify", 15, 2, "宝藏", "Treasure", "新的宝藏已经到达", "A new treasure has arrived", 0, 1),
              ("CarShowNotify", 7, 3, "车展", "Car show", "车展可以举办了", "The car show is ready", 0, 1),
              ("PortNotify", 9, 4, "港口", "Harbour", "港口可以出航了", "The harbour is ready", 0, 1),
              ("SellNotify", 5, 5, "销售", "Sales", "销售时间快结束了", "Sales time is running out", 10, 5),
              ("OffLineNotify", 0, 6, "离线收益", "Offline earnings", "车位已经赚了很多钱", "Your stalls have earned a lot", 4, 0),
              ("GlobalTravelNotify", 17, 7, "环球旅行", "World travel", "体力已经恢复", "Your energy is back", 10, 60)]
    t["AppNotifyConfig"] = [dict(id=i + 1, funId=fun, priority=pri, className=name,
                                 title=L(f"GL.Notify.{name}.Title", tz, te), des=L(f"GL.Notify.{name}.Des", dz, de),
                                 param=param, minLater=later)
                            for i, (name, fun, pri, tz, te, dz, de, param, later) in enumerate(notify)]


def _rank(t, L):
    first = ["Alex", "Bella", "Chen", "Dario", "Elena", "Farid", "Grace", "Hiro", "Ines", "Jonas", "Kira"]
    last = ["Wang", "Smith", "Ito", "Garcia", "Kim", "Novak", "Rossi", "Silva", "Meyer", "Dubois"]
    names = []
    for i in range(110):
        en = f"{first[i % len(first)]} {last[(i // len(first)) % len(last)]}"
        names.append(dict(id=i + 1, name=L(f"GL.Rank.AI.{i + 1}", f"车主{i + 1:03d}", en)))
    t["RankAINameConfig"] = names
    # Columns 0..9 from the top of the list down; rows above 100 stand for the players below it.
    # One column per row (the table is keyed by column).
    mapping = [(0, 1), (1, 3), (2, 10), (3, 20), (4, 35), (5, 50), (6, 70), (7, 100), (8, 150), (9, 200), (10, 300),
               (11, 500), (12, 1000)]
    t["RankMappingConfig"] = [dict(key=k, value=v) for k, v in mapping]
    gold = [90000, 80000, 70000, 62000, 55000, 48000, 40000, 32000, 24000, 20000, 16000, 12000, 8000]
    stock = [70000, 62000, 55000, 48000, 40000, 34000, 28000, 22000, 16000, 13000, 10000, 7000, 4000]
    cars = [400000, 350000, 300000, 250000, 200000, 150000, 110000, 70000, 40000, 30000, 20000, 10000, 5000]
    growth = [(0, 1.0), (24, 0.6), (72, 0.3), (168, 0.1)]
    for name, start, per_hour in (("RankGoldConfig", gold, 40), ("RankStockConfig", stock, 30), ("RankCarConfig", cars, 400)):
        t[name] = [dict(hour=h, bound=(start if h == 0 else [int(per_hour * f * (13 - k)) for k in range(13)]))
                   for h, f in growth]
    t["DesConfig"] += [dict(uiName=u, tittle=L(f"GL.Des.{u}.Title", zt, et), des=L(f"GL.Des.{u}", zd, ed))
                       for u, zt, et, zd, ed in [("GoldRank", "金币排行", "Gold ranking", "按金币排名", "Ranked by gold"),
                                                 ("StockRank", "市值排行", "Stock ranking", "按市值排名", "Ranked by market value"),
                                                 ("CarRank", "车型排行", "Car ranking", "按收集的车型数量排名",
                                                  "Ranked by car types collected")]]


def extend(t, L):
    _rewards(t)
    _hints(t)
    _activities(t, L)
    _rank(t, L)
    L("GL.RankUI.IsPlayer", "我", "Me")
    L("GL.RankUI.MyRankTxt", "我的排名：{0}", "My rank: {0}")
    L("GL.CarShow.TipsBubbleTip1", "股票不够举办车展", "Not enough stock for a car show")
    L("GL.CarShow.TipsBubbleTip2", "可以举办车展了", "A car show can be held")
    L("GL.Rebuild.TipsBubbleDes", "可以搬迁到新地图", "You can move to a new map")
    L("GL.Sell.TipsBubbleDes", "雇佣销售员提升收益", "Hire sales staff to earn more")


def settings(s):
    s.update(FullPower=100, powerHourAdd=5, RedPacketCount=3, redPackageAD=30, redPackage=10, TreasureCountDownTime=7200,
             TreasureArriveTime=600, TreasureCDTime=3600, HintPointBubble=8, RankGoldOrignal="10000", RankStockOrignal="100",
             RankCarNumberOrignal=3, RankFloatValue=20)
