"""Rows of the car show, world travel, red-packet, relocation, map-list and map-preview windows:
their texts, the effects they show, the travel ring's reward pools and the travel timing."""

# Twelve countries of the ring, in ring order (position 0 .. 11).
COUNTRIES = [("中国", "China"), ("日本", "Japan"), ("韩国", "Korea"), ("印度", "India"), ("埃及", "Egypt"),
             ("法国", "France"), ("英国", "Britain"), ("德国", "Germany"), ("意大利", "Italy"), ("巴西", "Brazil"),
             ("美国", "America"), ("澳大利亚", "Australia")]
# (item id, paramMin, paramMax, weight) per ring position; car ids pay one chip of that car.
AWARDS = [(1, 60, 120, 10), (2, 5, 10, 8), (3, 5, 5, 6), (4001, 1, 1, 8), (1, 300, 300, 6), (101, 1, 1, 4),
          (3, 20, 20, 3), (2, 10, 20, 5), (5001, 1, 1, 4), (1, 600, 600, 4), (201, 1, 1, 3), (3, 10, 10, 5)]
TRAVEL = 300
# Effects: start-button loop, start press, choice on the stop cell, red-packet glow.
EFFECTS = [8001, 8002, 8003, 13001]

TEXTS = [
    ("GL.AutoShow.Title", "车展", "Car show"),
    ("GL.AutoShow.TimeDown", "下次车展：{0}", "Next show in {0}"),
    ("GL.AutoShow.Hold", "举办车展", "Hold the show"),
    ("GL.AutoShow.CutTime", "看视频减少{0}小时", "Watch a video: -{0} h"),
    ("GL.GlobalTravel.Title", "环球旅行", "World travel"),
    ("GL.GlobalTravel.StartGlobalTravel", "出发", "Go "),
    ("GL.GlobalTravel.EnergyConsumeDes", "消耗{0}体力，奖励x{1}", "Costs {0} energy, award x{1}"),
    ("GL.GlobalTravel.EnergyreRecoverTip", "每小时恢复{0}点体力", "{0} energy back every hour"),
    ("GL.GlobalTravel.PowerNotFully", "体力不足", "Not enough energy"),
    ("GL.EnergyRedPacket.GetEn", "获取体力", "Get energy"),
    ("GL.EnergyRedPacket.Title", "体力红包", "Energy red packets"),
    ("GL.EnergyRedPacket.AddInfo", "体力+{0}", "Energy +{0}"),
    ("GL.EnergyRedPacket.Open", "打开", "Open"),
    ("GL.EnergyRedPacket.Video", "看视频", "Watch a video"),
    ("GL.Tips.EnergypackNot", "请先打开前面的红包", "Open the packets before this one first"),
    ("GL.Tips.MapNotEnough", "搬迁条件未达成", "The relocation needs are not met"),
    ("GL.Rebuild.Title", "工厂搬迁", "Relocate the factory"),
    ("Rebuild.mapRateTips", "收益倍率：{0}%", "Income rate: {0}%"),
    ("Rebuild.Factor1Name", "举办车展次数", "Car shows held"),
    ("Rebuild.Factor2Name", "拥有金币", "Gold held"),
    ("Rebuild.Factor3Name", "拥有股票", "Stock held"),
    ("GL.Removal.EarnRateValue", "收益+{0}%", "Income +{0}%"),
    ("GL.Word.RateNow", "当前总倍率：{0}", "Total rate now: {0}"),
    ("GL.Sell.TimeDown", "剩余{0}", "{0} left"),
    ("GL.build.Legendtime", "使用时间：{0}", "Use for: {0}"),
    ("GL.build.limitTime", "{0}小时", "{0} h"),
    ("GL.build.forever", "永久", "for ever"),
]


def extend(t, L):
    for key, zh, en in TEXTS:
        L(key, zh, en)
    names = [L(f"GL.Country.{p}", zh, en)["key"] for p, (zh, en) in enumerate(COUNTRIES)]
    if "RewardConfig" in t:
        # One pool per weekday; a row's id is 1000 x its pool + its ring position, so the cell the
        # highlight stops on is the cell that shows the drawn reward.
        pools = {TRAVEL * 10 + d for d in range(7)}
        rows = [r for r in t["RewardConfig"] if r["type"] not in pools]
        for d in range(7):
            pool = TRAVEL * 10 + d
            for p, (item, lo, hi, weight) in enumerate(AWARDS):
                rows.append(dict(id=1000 * pool + p, type=pool, itemId=item, weight=weight, paramMin=lo, paramMax=hi,
                                 des=names[p], preCondition=0, preCarQuality=[]))
        t["RewardConfig"] = rows
    if "EffectConfig" in t:
        have = {r["id"] for r in t["EffectConfig"]}
        t["EffectConfig"] += [dict(id=i, type=0, res="car/reward_glow", duration=0) for i in EFFECTS if i not in have]


def settings(s):
    # The trip's highlight timing: run-up from 0.3 s to 0.02 s over 7 steps, two fast laps,
    # a slow-down of 9 steps towards 0.8 s.
    s.update(globalTravel_ft=0.02, globalTravel_fc=2, globalTravel_st=0.3, globalTravel_sc=7, globalTravel_et=0.8,
             globalTravel_ec=9)
