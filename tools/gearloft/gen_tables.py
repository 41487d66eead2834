#!/usr/bin/env python3
"""Writes the Gearloft configuration tables into assets/Proj_Gearloft/Data/Config/.

The content is small but complete: nine stalls with their cars, six qualities, car sets, every item,
reward pools for every play function, channel products, research chains, maps, units, sounds,
effects, texts, module rules and a version chain. The B and C channel copies differ from the base
in a few visible values (prices, outputs, settings)."""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import schema  # noqa: E402
import view_texts  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from view_lang import lang_rows  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Gearloft", "Data", "Config")
LANG = {}  # key -> (zh, en)


def L(key, zh, en=None):
    LANG[key] = (zh, en or zh)
    return {"key": key}


# The quality tags' colours, hexadecimal without "#": grey, green, blue, purple, orange, red.
QUALITY_TAG_COLORS = ["9E9E9E", "4CAF50", "2196F3", "9C27B0", "FF9800", "F44336"]


def tables():
    t = {}
    # Items (ids fixed by the item controller).
    items = [
        (1, "金币", "Gold", "icon_gold", 0, 1, "", ""), (2, "股票", "Stock", "icon_stock", 0, 2, "", ""),
        (3, "钻石", "Diamond", "icon_diamond", 0, 3, "", ""),
        (4001, "铜宝箱", "Copper box", "icon_box_cu", 1, 4, "", ""), (5001, "银宝箱", "Silver box", "icon_box_ag", 1, 5, "", ""),
        (6001, "金宝箱", "Gold box", "icon_box_au", 1, 6, "", ""), (7001, "车型碎片", "Car chip", "icon_chip", 1, 7, "", ""),
        (8001, "重复碎片", "Repeated chip", "icon_chip2", 1, 8, "", ""),
        (10001, "永久销售员", "Permanent sales staff", "icon_staff", 1, 9, "5000", ""),
        (10002, "新手礼包", "Starter gift", "icon_gift1", 1, 10, "1", "3:100|4001:2"),
        (10003, "进阶礼包", "Advanced gift", "icon_gift2", 1, 10, "2", "3:300|5001:2"),
        (10004, "豪华礼包", "Deluxe gift", "icon_gift3", 1, 10, "3", "3:800|6001:2"),
        (11001, "传奇地图", "Legend map", "icon_map_legend", 1, 11, "3", ""),
    ]
    t["ItemsConfig"] = [dict(id=i, name=L(f"GL.Item.Name.{i}", zh, en), icon=icon, atlas="PublickIcon", quality=1, type=ty,
                             subType=st, param=p, param2=p2, param3="", price=("6" if st in (9, 10, 11) else ""),
                             des=L(f"GL.Item.Des.{i}", zh + "说明", en + " description"), effectId=[])
                        for i, zh, en, icon, ty, st, p, p2 in items]
    t["ItemPackConfig"] = [dict(id=1, icon="icon_pack", quality=1)]
    # Qualities 1..6.
    t["QualityConfig"] = [dict(id=q, name=L(f"GL.Quality.{q}", f"品质{q}", f"Quality {q}"), des="", chip=[0, 2, 5, 10, 20, 40][q - 1],
                               color="", rate=10000 + 5000 * (q - 1), tagColor=QUALITY_TAG_COLORS[q - 1], selectEffectId=3001,
                               CollectEffectId=3002) for q in range(1, 7)]
    # Stalls and cars: car id = stall * 100 + n; n == 1 is owned from the start. Stall 1 has six cars.
    cars = []
    for s in range(1, 10):
        for n in range(1, 7 if s == 1 else 6):
            cid = s * 100 + n
            cars.append(dict(id=cid, stallId=s, name=L(f"GL.Car.Name.{cid}", f"车型{cid}", f"Car {cid}"),
                             des=L(f"GL.Car.Des.{cid}", f"车型{cid}说明", f"Car {cid} description"),
                             gainWay=L("GL.Car.GainWay", "开宝箱获得", "Open boxes"), icon=f"car_{cid}", res=f"car_{cid}",
                             cornerMark="", output=str(10 ** (s - 1) * (5 + n * 5)), chipNotReapt=[],
                             # Only a stall's last car is a bought one with its own effect; the others
                             # show their quality's glow.
                             payEffectId=3003 if n == (6 if s == 1 else 5) else 0))
    t["CarTypeConfig"] = cars
    # Every car is also an item, a car chip of that car, so rewards can name a car by its id.
    chip = next(r for r in t["ItemsConfig"] if r["id"] == 7001)
    t["ItemsConfig"] += [dict(chip, id=c["id"], icon=c["icon"], atlas=c["icon"][0] + "CarIcon") for c in cars]
    t["StallConfig"] = [dict(id=s, time=2.0 + s, cost=str(50 * 8 ** (s - 1)), rate=1.07 + s / 100) for s in range(1, 10)]
    t["CarFetterConfig"] = [dict(id=i, typePreId=(i - 1 if i > 1 else 0), typeRate=500 * i,
                                 typeName=L(f"GL.Fetter.{i}", f"车系{i}", f"Series {i}"),
                                 carId=[s * 100 + n for s in (2 * i - 1, 2 * i) if s <= 9 for n in (1, 2)], quality=min(6, i + 1))
                            for i in range(1, 6)]
    t["CarTypeWeightConfig"] = [dict(id=i, type=i, weight=10 * i) for i in range(1, 4)]
    # Version chain 1 -> 2 -> 3 -> 0 and the car-id mapping of version 2.
    t["VersionLinkMappingConfig"] = [dict(versionId=1, targetVersionId=2, id="v1", channel=0),
                                     dict(versionId=2, targetVersionId=3, id="v2", channel=0),
                                     dict(versionId=3, targetVersionId=0, id="v3", channel=0)]
    t["CarTypeMappingConfig"] = [dict(id=1, versionId=2, beforeId=107, afterId=106),
                                 dict(id=2, versionId=2, beforeId=206, afterId=205),
                                 dict(id=3, versionId=3, beforeId=306, afterId=305)]
    # Rewards: one pool per play function and day of the week (pool = func * 10 + weekday).
    funcs = [101, 102, 103, 201, 202, 203, 300, 401, 501, 601, 701, 10000, 10001, 10002, 10003, 10004, 10005, 65535]
    rewards, rid = [], 1
    pool_items = [(1, 60, 120), (3, 5, 20), (2, 10, 30), (4001, 1, 1), (7001, 1, 1)]
    for f in funcs:
        for d in range(7):
            for k, (item, lo, hi) in enumerate(pool_items[: 3 + (d % 3)]):
                item_id = item if item != 7001 else 100 * (1 + (d + k) % 9) + 1
                rewards.append(dict(id=rid, type=f * 10 + d, itemId=item_id, weight=10 + k, paramMin=lo, paramMax=hi, des="",
                                    preCondition=0, preCarQuality=[]))
                rid += 1
    t["RewardConfig"] = rewards
    t["PlayFunctionConfig"] = [dict(id=f, rewardPool=[f * 10 + d for d in range(7)]) for f in funcs]
    t["RewardStyleConfig"] = [dict(count=c, rewardItemsRow=(c + 3) // 4, contentRow=1, rowSize=180, colSize=min(c, 4),
                                   itemScale=1.0 if c < 5 else 0.8, fontSize=28) for c in range(1, 9)]
    # Channel products for channels 0, 1 and 2.
    prods = [("gl_gift_1", 10002), ("gl_gift_2", 10003), ("gl_gift_3", 10004), ("gl_staff", 10001), ("gl_map", 11001)]
    chans, cid = [], 1
    for ch in range(3):
        for pid, item in prods:
            chans.append(dict(id=cid, productID=pid, itemId=item, channelId=ch,
                              price=L(f"GL.Price.{ch}.{pid}", f"￥{6 * (ch + 1)}", f"${ch + 1}.99")))
            cid += 1
    t["ChannelConfig"] = chans
    # Research: chains per currency, one repeatable row.
    res = []
    for i in range(1, 31):
        money = 1 if i <= 12 else (2 if i <= 24 else 3)
        res.append(dict(id=i, PreID=(0 if i in (1, 13, 25) else i - 1), moneyID=money, parkingID=(i - 1) % 10,
                        level=1 + (i - 1) % 3, rType=1 + (i - 1) % 6, value=1000 + 500 * (i % 4),
                        priceBigNum=("" if money == 3 else str(100 * 3 ** (i % 12))), priceInt=(10 * i if money == 3 else 0),
                        isloop=(1 if i == 30 else 0)))
    t["ResearchConfig"] = res
    t["ResearchTypeConfig"] = [dict(id=r, rType=r, icon=f"invest_{r}", des=L(f"GL.ResearchType.{r}", f"研究类型{r}", f"Research {r}"))
                               for r in range(1, 7)]
    t["SpeedUpConfig"] = [dict(id=i, type=[i * 10 + s for s in range(1, 10)]) for i in range(1, 4)]
    t["GoldSupplyConfig"] = [dict(id=1, icon="gold_supply_1", goldEffectId=3004, time=600, type=0, cost=0),
                             dict(id=2, icon="gold_supply_2", goldEffectId=3004, time=3600, type=1, cost=50),
                             dict(id=3, icon="gold_supply_3", goldEffectId=3004, time=14400, type=1, cost=150)]
    # Maps: two normal maps and one legend map.
    def mp(i, ty, rate, diamond, product, money, effects):
        return dict(id=i, mapName=L(f"GL.Map.Name.{i}", f"地图{i}", f"Map {i}"), rate=rate, type=ty, diamond=diamond, limitTime=0,
                    productId=product, rebuild=i, moneyNum=money, cup="0", unlock=[], des=L(f"GL.Map.Des.{i}", f"地图{i}说明", f"Map {i}"),
                    img=f"map_{i}", res=f"map_{i}", bigImg=f"map_big_{i}", effectImgName=f"map_fx_{i}", sceneEffects=effects)
    t["RebuildConfig"] = [mp(1, 1, 10000, 0, "", "0", [2002]), mp(2, 1, 20000, 0, "", "1000000", [2002, 2003]),
                          mp(3, 2, 50000, 500, "gl_map", "0", [2003])]
    t["LargeNumConfig"] = [dict(mag=m, magName=n) for m, n in [(3, "K"), (6, "M"), (9, "B"), (12, "T"), (15, "aa"), (18, "ab")]]
    # Presentation.
    # Play types: the music loops, every other sound plays once.
    ONCE, LOOP = 1, 2
    sounds = {1001: ("Audio/Loop/bgm_main", 1, LOOP), 2001: ("Audio/Once/ui_open", 2, ONCE), 2002: ("Audio/Once/reward_open", 2, ONCE),
              2003: ("Audio/Once/reward_item", 2, ONCE), 2004: ("Audio/Once/change_tab", 2, ONCE), 2005: ("Audio/Once/btn", 2, ONCE),
              2006: ("Audio/Once/stall_gain", 2, ONCE), 2007: ("Audio/Once/stall_up", 2, ONCE), 2008: ("Audio/Once/stall_up_cd", 2, ONCE),
              2009: ("Audio/Once/research", 2, ONCE), 2010: ("Audio/Once/carshow_start", 2, ONCE), 2011: ("Audio/Once/rebuild", 2, ONCE),
              2012: ("Audio/Once/plane_idle", 2, ONCE), 2013: ("Audio/Once/travel", 2, ONCE), 2014: ("Audio/Once/select_car", 2, ONCE),
              3001: ("Audio/Once/carshow_despera", 2, ONCE), 3002: ("Audio/Once/carshow_run", 2, ONCE), 3003: ("Audio/Once/addup_login", 2, ONCE)}
    t["AudioConfig"] = [dict(id=i, VoiceType=vt, Atype=1, Ptype=pt, StartTime=0, EndTime=0, Vol=80, ResPath=p + ".wav")
                        for i, (p, vt, pt) in sounds.items()]
    # Every effect row comes from the area modules (tables_<area>.py).
    t["EffectConfig"] = []
    t["ColorArtConfig"] = [dict(id="white", cValue="FFFFFF", cR=0, cG=0, cB=0, cA=0),
                           dict(id="red", cValue="FF0000", cR=0, cG=0, cB=0, cA=0),
                           dict(id="gray", cValue="", cR=128, cG=128, cB=128, cA=255),
                           dict(id="title", cValue="FFD54AFF", cR=0, cG=0, cB=0, cA=0),
                           # The captions of the buttons that grey out while they cannot be used.
                           dict(id="btn_caption", cValue="FFF3C4", cR=0, cG=0, cB=0, cA=0)]
    # Key -> the stem of its sprites ("PublicLangS_<stem>_<language>", all in the "PublicLangS" atlas).
    lang_images = {"title": "title", "banner_daily": "banner_daily", "banner_achieve": "banner_achieve",
                   "LangImg.GetReward": "GetReward"}
    t["LangImgArtConfig"] = [dict(id=k, zh_cn=f"PublicLangS_{s}_cn", zh_tw=f"PublicLangS_{s}_tw", en=f"PublicLangS_{s}_en",
                                  ja=f"PublicLangS_{s}_ja", ko=f"PublicLangS_{s}_ko") for k, s in lang_images.items()]
    # Guide, tasks, activities.
    t["GuideConfig"] = [dict(id=i, openArgs1=(i - 1), guideList=1, isFocus=1, eGuideType=1, openType=1, openArgs2="",
                             dialogPos=[0, -300], dialogContent=L(f"GL.Guide.{i}", f"引导{i}", f"Guide step {i}"), fingerPos=[0, 0],
                             overType=1, overArgs1="", arrowId=[]) for i in range(1, 4)]
    t["TaskTypeDefineConfig"] = [dict(id=i, statisticsEvent=e) for i, e in [(1, 1000), (2, 1004), (3, 1), (4, 3), (5, 1005), (6, 1003)]]
    t["TaskConfig"] = [dict(id=i, preID=i - 1, eTask=1 + (i - 1) % 6, args1=1, args2=i * 2, args3="", rewardID=1 + i, rewardInt=10 * i,
                            rewardBigNum=str(1000 * i), des=L(f"GL.Task.{i}", f"任务{i}", f"Task {i}")) for i in range(1, 9)]
    t["AchievementConfig"] = [dict(id=i, unlockCondition=0, next=(i + 1 if i % 3 else 0), type=[1, 2, 11, 41, 61, 81][(i - 1) // 3 % 6],
                                   finishCondition=str(10 ** (i % 3 + 1)), rewardId=i, name=f"GL.Achievement.Name.{i}",
                                   des=f"GL.Achievement.Des.{i}") for i in range(1, 13)]
    for i in range(1, 13):
        L(f"GL.Achievement.Name.{i}", f"成就{i}", f"Achievement {i}")
        L(f"GL.Achievement.Des.{i}", f"成就{i}说明", f"Achievement {i} description")
    t["DailyTaskConfig"] = [dict(id=i, unlockCondition=0, next=0, type=[111, 31, 41, 61, 81, 11][i - 1], finishCondition=str(i + 1),
                                 rewardId=10 + i, name=L(f"GL.Daily.Name.{i}", f"每日任务{i}", f"Daily task {i}"),
                                 des=L(f"GL.Daily.Des.{i}", f"每日任务{i}说明", f"Daily task {i}")) for i in range(1, 7)]
    t["TreasureConfig"] = [dict(id=i, rewardId1=3 * i - 2, rewardId2=3 * i - 1, rewardId3=3 * i) for i in range(1, 4)]
    t["SevenDaysInConfig"] = [dict(id=d, rewardPoolId=[100020 + (d - 1) % 7]) for d in range(1, 8)]
    t["DayRewardConfig"] = [dict(id=i, title=L(f"GL.DayReward.Title.{i}", f"每日奖励{i}", f"Daily reward {i}"),
                                 btnLbl=L("GL.DayReward.Btn", "领取", "Claim"), times=3, rewardPoolId=100030 + i) for i in range(1, 4)]
    t["AddupLoginConfig"] = [dict(id=d, rewardId=[d, d + 1], isTarget=(d % 7 == 0)) for d in range(1, 15)]
    t["AppNotifyConfig"] = [dict(id=1, funId=5, priority=1, className="SellNotify", title=L("GL.Notify.Sell.Title", "销售", "Sales"),
                                 des=L("GL.Notify.Sell.Des", "销售时间快结束了", "Sales time is running out"), param=30, minLater=10),
                            dict(id=2, funId=17, priority=2, className="TravelNotify", title=L("GL.Notify.Travel.Title", "旅行", "Travel"),
                                 des=L("GL.Notify.Travel.Des", "体力已满", "Energy is full"), param=0, minLater=60)]
    t["RankAINameConfig"] = [dict(id=i, name=L(f"GL.Rank.AI.{i}", f"玩家{i}", f"Player {i}")) for i in range(1, 11)]
    for name in ("RankGoldConfig", "RankStockConfig", "RankCarConfig"):
        t[name] = [dict(hour=h, bound=[h * 10, h * 20]) for h in range(0, 24, 6)]
    t["RankMappingConfig"] = [dict(key=k, value=k * 2) for k in range(1, 6)]
    # Module unlocking and UI nodes (nodes of the main-screen button bar).
    mods = [(1, "btnInvest", 1, 0, 2, 2), (2, "btnTask", 1, 0, 1, 1), (3, "btnBox", 1, 1, 2, 3), (4, "btnPlane", 1, 0, 3, 3),
            (5, "btnSell", 1, 2, 3, 4), (6, "btnWheel", 1, 0, 4, 4), (7, "btnCarShow", 1, 3, 5, 5), (8, "btnRemoval", 2, 5, 6, 6),
            (9, "btnPort", 1, 4, 6, 7), (15, "btnTreasure", 1, 0, 4, 4), (17, "btnWorld", 1, 6, 7, 8),
            (18, "btnAddupLogin", 1, 0, 2, 2), (19, "btnGift", 1, 0, 1, 1)]
    t["UINodeConfigConfig"] = [dict(nodeId=100 + m, uiName="MainSceneFunUI", node=n) for m, n, *_ in mods]
    t["ModuleOpenConfig"] = [dict(moduleId=m, LockType=lt, ShowType=(1 if m in (1, 2, 3) else 0), tipsParam=tp, openParam=op,
                                  UINodeId=[100 + m], isPay=(m == 19)) for m, n, lt, tp, op, _ in mods]
    t["UIMonitorConfigConfig"] = [dict(id=1, nodeId=101, offect=[0, 0], scale=[1, 1], tipsEvent=["Research_ReshActiverResearch"],
                                       hintStyle="", hintType=0, monoType=""),
                                  dict(id=2, nodeId=103, offect=[0, 0], scale=[1, 1], tipsEvent=["RefreshMoney"], hintStyle="",
                                       hintType=0, monoType="")]
    t["DesConfig"] = [dict(uiName=u, tittle=L(f"GL.Des.{u}.Title", f"{u}帮助", f"{u} help"), des=L(f"GL.Des.{u}", f"{u}说明", f"About {u}"))
                      for u in ("InvestUI", "SellUI", "AutoShowUI", "RebuildUI")]
    # Texts the code itself uses.
    L("GL.ModuleOpen.Tips", "解锁{0}个车位后开放", "Opens after {0} stalls are unlocked")
    L("GL.Loading.Tips", "加载中...", "Loading...")
    L("GL.MainPanel.Start", "开始游戏", "Start")
    return t


def settings():
    s = {}
    for name, ty in schema.fields(schema.SETTING):
        s[name] = {"int": 0, "double": 0.0, "text": "0", "ilist": []}[ty]
    s.update(boxA="100", boxP=19999, boxN1=10, boxN2=30, portN1=20000, portN2=30000, portT=600, portT2=7200, planeT0=30, planeT2=60,
             planeT3=45, redPackage=10, redPackageAD=30, planePoolP=30, offlineMultiple=2, offlineTime=300, Selln0=1, Selln1=2, Sellnr1=3,
             Selln2=4, Sellnr2=5, SellBuffUpper=4, SellAddStaffRate=0.1, SellAddManagerRate=0.2, SellAddSellTime=2, CarShowA=15000,
             CarShowB=5000000, FullPower=10, RedPacketCount=3, powerHourAdd=2, globalTravel_ft=1.5, globalTravel_fc=1, globalTravel_st=3.0,
             globalTravel_sc=2, globalTravel_et=5.0, globalTravel_ec=3, stalllevelUP1=10, stalllevelUP2=25, stalllevelUP3=50,
             stalllevelUPMax=200, hintPointCarShowN=20000, StockRate=1000, StallLevelUpT1=0.2, StallLevelUpT2=0.5, StallCollectMinT=0.5,
             TipUIAnimaInTime=0.3, TipUIAnimaOutTime=0.3, TipUIAnimaStayTime=1.5, GuideContextInterval=30, CarShowSendBoxN=2,
             CarShowFirstSendBoxN=5, RankGoldOrignal="10000", RankStockOrignal="100", RankCarNumberOrignal=3, RankFloatValue=20,
             SellShowTime=3600, OffLineMaxTime=28800, Stall_Gold_FlashOnceTime=0.2, Stall_Gold_FlashTime=1.2, Stall_FlashOnceTime=0.2,
             Stall_FlashTime=1.2, CarShow_GiveBoxNumberLimit=10, PlanePropellerChangeTime=5000, TreasureCountDownTime=300,
             TreasureArriveTime=600, TreasureCDTime=3600, CarMoveOutTime=2, ABConfig=0, FirstXStallUnLock=3, boxAnimInterval=1,
             RePatChipToDiamond=[1, 2, 5, 10, 20, 50], BoxTenDiscount=9000, HintPointBubble=60, CarShowCD=7200, CarShowReductCD=600)
    return s


def write_sounds(t):
    """A short placeholder tone for every sound of the audio table."""
    import math
    import struct
    import wave
    root = os.path.join(OUT, "..", "..")
    for i, row in enumerate(t["AudioConfig"]):
        path = os.path.join(root, row["ResPath"])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        rate, freq = 8000, 330 + 40 * i
        frames = b"".join(struct.pack("<h", int(6000 * math.sin(2 * math.pi * freq * n / rate))) for n in range(rate // 10))
        with wave.open(path, "wb") as f:
            f.setnchannels(1)
            f.setsampwidth(2)
            f.setframerate(rate)
            f.writeframes(frames)


def write(name, rows):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False, indent=1)
        f.write("\n")


def area_modules():
    """Each area of the game may keep its rows in tables_<area>.py: `extend(t, L)` adds or replaces
    tables of `t`, an optional `settings(s)` sets values of the settings row. They run in name order
    after the shared rows."""
    import importlib
    here = os.path.dirname(__file__)
    return [importlib.import_module(n[:-3]) for n in sorted(os.listdir(here)) if n.startswith("tables_") and n.endswith(".py")]


def area_tables(t):
    for m in area_modules():
        m.extend(t, L)


def main():
    os.makedirs(OUT, exist_ok=True)
    t = tables()
    area_tables(t)
    write_sounds(t)
    for base, b, c, *_ in schema.COPIED:
        rows = t[base]
        bc, cc = copy.deepcopy(rows), copy.deepcopy(rows)
        # The copies differ where a player sees it.
        if base == "ItemsConfig":
            for r in bc:
                if r["price"]: r["price"] = "12"
            for r in cc:
                if r["price"]: r["price"] = "18"
        if base == "CarTypeConfig":
            for r in cc: r["output"] = str(int(r["output"]) * 2)
        if base == "QualityConfig":
            for r in bc: r["chip"] += 1
        write(base, rows)
        write(b, bc)
        write(c, cc)
    for name, *_ in schema.PLAIN:
        if name not in ("LanguageConfig",):
            write(name, t[name])
    # The tables' own texts in Chinese and English (the other languages show English), then the
    # views' fixed captions in all five languages.
    write("LanguageConfig", [dict(id=k, zh_cn=zh, zh_tw=zh, en=en, ja=en, ko=en) for k, (zh, en) in LANG.items()]
          + lang_rows(view_texts.CAPTIONS))
    s = settings()
    for m in area_modules():
        if hasattr(m, "settings"):
            m.settings(s)
    b = dict(s, boxA="200", offlineMultiple=3, SellShowTime=1800)
    c = dict(s, boxA="300", offlineTime=600, RankGoldOrignal="20000")
    write("SettingConfig", [s])
    write("BSettingConfig", [b])
    write("CSettingConfig", [c])


if __name__ == "__main__":
    main()
