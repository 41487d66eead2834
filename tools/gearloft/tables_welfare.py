"""Rows of the activity reward windows: their texts, the effects they show, a cool-down on the
video gold supply and the gift bags' picture texts ("sprite;effect;top colour;bottom colour")."""

# Gift bag picture texts: sprite in the "Gift" atlas, the bag's effect and its title colours.
# [0] the bag's picture (atlas "Gift"), [1] its effect, [2] and [3] the title's colours, [4] the
# function bar's gift button picture (atlas "PublickIcon").
GIFT_ICONS = {10002: "gift_1;30101;FFF080;FF9020;iconGiftBtn_1", 10003: "gift_2;30101;A0E0FF;3070FF;iconGiftBtn_2",
              10004: "gift_3;30101;FFB0E0;C03090;iconGiftBtn_3"}
# Effects of the windows (placeholders on the reward glow).
EFFECTS = [12001, 12002, 12003, 12015, 15001, 15002]
# The task cells' claim glow is clipped to its list (make_views_welfare.py writes it).
EFFECT_RES = {12015: "welfare/task_reward_glow"}


def extend(t, L):
    for row in t.get("ItemsConfig", []):
        if row["id"] in GIFT_ICONS:
            row["icon"] = GIFT_ICONS[row["id"]]
            row["atlas"] = "Gift"
    if "EffectConfig" in t:
        have = {r["id"] for r in t["EffectConfig"]}
        t["EffectConfig"] += [dict(id=i, type=0, res=EFFECT_RES.get(i, "car/reward_glow"), duration=0)
                              for i in EFFECTS if i not in have]
    if "GoldSupplyConfig" in t:
        for row in t["GoldSupplyConfig"]:
            if row["type"] != 1 and row["cost"] == 0:
                row["cost"] = 1800  # video offers cool down half an hour
    for key, zh, en in [
        ("GL.Treasure.Countdown", "活动剩余：", "Ends in: "),
        ("GL.Treasure.Open", "打开宝藏", "Open"),
        ("GL.Treasure.OpenAll", "宝藏已全部打开", "All treasures opened"),
        ("GL.Treasure.Over", "结束活动", "Finish"),
        ("GL.Treasure.ArriveTime", "下个宝藏到达：", "Next treasure in: "),
        ("GL.Tips.ADNotReady", "视频还没有准备好", "The video is not ready yet"),
        ("GL.GoldSupply.Des", "获得{0}的收益", "Earn {0} of income"),
        ("GL.HarborEarn.MM", "分钟", " min"),
        ("GL.HarborEarn.HH", "小时", " h"),
        ("GL.HarborEarn.D", "天", " d"),
        ("GL.AirborneSupply.AirborneSupply", "免费领取", "Free"),
        ("GL.VirtualCurrency.NotFully.Diamond", "钻石不足", "Not enough diamonds"),
        ("GL.GiftUI.Des2", "{0}", "{0}"),
        ("GL.Achievement.Tips", "任务还没有完成", "This task is not finished yet"),
        ("GL.SevenDaysIn.DaysNum", "第{0}天", "Day {0}"),
        ("GL.DayReward.ResidueTimes", "今日剩余次数：{0}", "Left today: {0}"),
        ("GL.AddupLogin.tip", "累计登录{0}天可获得{1}", "Log in {0} days to get {1}"),
        ("GL.AddupLogin.next", "明日可领取：{0}", "Tomorrow: {0}"),
        ("GL.AddupLogin.Congratulae", "恭喜你领取了全部奖励", "You have claimed every reward"),
    ]:
        L(key, zh, en)
