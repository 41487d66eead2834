"""Rows of the tutorial, the main-line tasks, the daily tasks and the achievements.

Arrow targets (the id a view or scene object carries on its arrow-target component):
  1 stall 1 (scene), 2 stall 2 (scene), 3 level-up button of the function bar, 4 back button of the
  stall level-up window, 5 investment button, 12 the guided investment project cell, 6 back button
  of the investment window, 7 the supply plane (plane target), 8 box button, 9 blueprint draw box,
  10 sales building (scene), 11 sales work-time button, 13 harbour (scene), 14 harbour open button,
  15 removal sign (rebuild target), 16 world travel button, 17 travel start button, 18 task button.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_floor_art as floor_art  # noqa: E402

# Guide steps: (id, group, focus, kind, open type, open arg1, open arg2, over type, over arg, arrows, zh, en)
# kinds: 1 dialog and arrow; open: 1 after a step, 2 event, 3 module; over: 1 click, 2 gold, 3 event, 4 touch.
# A text says what its step asks of the player where the player may not have it yet: the amounts
# in braces are read from the tables ({project}: the guided project's price, {seat}: stall 2's
# price, {box_seats}: the open stalls the boxes need, which a car show closes again).
# The second stall is opened in group 4, right after the first stall's level-ups; its car opens the
# investments (group 3). Modules that open together (the investments and boxes with the second
# stall, the harbour and the relocation with the sixth) start one group, and the other group
# follows it, so that two dialogs never run at once.
GUIDE = [
    (1, 1, 0, 1, 1, 0, "", 4, "", [1], "欢迎来到汽车工厂！这里是你的第一个车位。", "Welcome to the car factory! This is your first stall."),
    (2, 1, 0, 1, 1, 1, "", 1, "", [1], "点击车位，开始生产汽车。", "Tap the stall to start making cars."),
    (3, 1, 1, 1, 1, 2, "", 2, "50", [1], "收集车位赚到的金币，攒到50金币。", "Collect the stall's gold until you have 50."),
    (4, 2, 0, 1, 1, 3, "", 1, "", [3], "点击升级按钮，提升车位等级。", "Tap the level-up button to raise your stalls."),
    (5, 2, 0, 1, 1, 4, "", 3, "CarLvTo5", [1], "把1号车位升到5级。金币不够时，点击返回，收集车位的金币再来升级。",
     "Raise stall 1 to level 5. Short of gold? Tap back, collect the stall's gold and come back."),
    (6, 2, 1, 1, 1, 5, "", 1, "", [4], "做得好！点击返回。", "Well done! Tap back."),
    (7, 3, 0, 1, 3, 1, "", 1, "", [5], "投资已开放，点击投资按钮。", "Investment is open: tap the investment button."),
    (8, 3, 0, 1, 1, 7, "", 3, "Car_1_AutoProduct", [12], "购买这个项目（{project}金币），1号车位会自动生产。金币不够就先返回收集。",
     "Buy this project ({project} gold) and stall 1 produces by itself. Short of gold? Go back and collect first."),
    (9, 3, 1, 1, 1, 8, "", 1, "", [6], "点击返回工厂。", "Tap back to the factory."),
    (10, 4, 0, 1, 1, 6, "", 4, "", [1, 2], "两个车位一起生产，收入更多。", "Two stalls working together earn more."),
    (11, 4, 1, 1, 1, 10, "", 1, "", [2], "点击2号车位选择车型。开通它需要{seat}金币，不够就先收集。",
     "Tap stall 2 to choose its car. Opening it costs {seat} gold: collect first if you are short."),
    (12, 5, 0, 1, 2, 0, "Plane_Guide", 4, "", [7], "空投补给来了！", "A supply plane has landed!"),
    (13, 5, 1, 1, 1, 12, "", 1, "", [7], "点击飞机领取补给。", "Tap the plane to collect its supplies."),
    (14, 6, 0, 1, 1, 9, "", 1, "", [8], "宝箱已开放，点击宝箱按钮。", "Boxes are open: tap the box button."),
    (15, 6, 1, 1, 1, 14, "", 1, "", [9], "打开宝箱获得车型图纸。", "Open the box for car blueprints."),
    (20, 7, 0, 1, 3, 5, "", 1, "", [10], "销售部已开放，点击销售楼。", "Sales are open: tap the sales building."),
    (21, 7, 1, 1, 1, 20, "", 1, "", [11], "点击免费增加销售时间。销售时间内，雇佣的销售员会让收入更高。",
     "Tap to add sales time for free. While it runs, the sales staff you hire raise your income."),
    (22, 8, 0, 1, 3, 17, "", 1, "", [16], "环球旅行已开放，点击旅行按钮。", "World travel is open: tap the travel button."),
    (23, 8, 1, 1, 1, 22, "", 1, "", [17], "出发去旅行吧！", "Off you go!"),
    (30, 9, 0, 1, 2, 0, "Guide_CarShowBox", 4, "", [8], "车展送来了宝箱，去打开吧。", "The car show sent boxes: go and open them."),
    (31, 9, 1, 1, 1, 30, "", 1, "", [8], "车展后车位需要重新开通，开通{box_seats}个车位后点击宝箱按钮。",
     "After the car show, open {box_seats} stalls again, then tap the box button."),
    (35, 10, 0, 1, 3, 9, "", 1, "", [13], "港口已开放，点击港口。", "The harbour is open: tap it."),
    (36, 10, 0, 1, 1, 35, "", 1, "", [14], "开启港口，收入大增。", "Open the harbour for a big income boost."),
    (37, 10, 1, 1, 1, 36, "", 3, "HarborOpenExit", [13], "港口营业结束后会结算收益。", "When the harbour closes you collect its earnings."),
    (40, 11, 1, 1, 1, 37, "", 1, "", [15], "搬迁工厂可以获得更高的收益倍率。", "Relocating the factory raises its income rate."),
]

# Main-line tasks: (id, type, args1, target, stock target, reward item, count, amount, zh, en).
# Types: 1 car show, 2 rebuild, 3 sell, 4 plane, 5 travel, 6 stalls open, 7 stall level,
# 8 collections, 9 research, 10 stock, 11 guide step.
TASKS = [
    (1, 8, 0, 5, "", 1, 0, "100", "收集车位金币{0}次", "Collect stall gold {0} times"),
    (2, 7, 1, 5, "", 1, 0, "300", "1号车位升到{0}级", "Raise stall 1 to level {0}"),
    (3, 6, 2, 1, "", 3, 10, "", "解锁2个车位", "Open 2 stalls"),
    (4, 11, 3, 1, "", 1, 0, "500", "完成新手引导", "Finish the first lesson"),
    (5, 7, 2, 10, "", 4001, 1, "", "2号车位升到{0}级", "Raise stall 2 to level {0}"),
    (6, 9, 1, 1, "", 1, 0, "1000", "完成研究1", "Complete research 1"),
    (7, 4, 0, 1, "", 3, 20, "", "领取{0}次空投补给", "Collect {0} supply plane"),
    (8, 6, 3, 1, "", 1, 0, "2000", "解锁3个车位", "Open 3 stalls"),
    (9, 3, 0, 1, "", 3, 20, "", "销售{0}次", "Sell {0} time"),
    (10, 8, 0, 20, "", 1, 0, "3000", "收集车位金币{0}次", "Collect stall gold {0} times"),
    (11, 10, 0, 0, "100", 3, 30, "", "拥有100股票", "Own 100 stock"),
    (12, 7, 1, 25, "", 4001, 2, "", "1号车位升到{0}级", "Raise stall 1 to level {0}"),
    (13, 1, 0, 1, "", 1, 0, "10000", "举办{0}次车展", "Hold {0} car show"),
    (14, 6, 4, 1, "", 3, 30, "", "解锁4个车位", "Open 4 stalls"),
    (15, 11, 20, 1, "", 1, 0, "10000", "雇佣销售员", "Hire sales staff"),
    (16, 4, 0, 3, "", 5001, 1, "", "领取{0}次空投补给", "Collect {0} supply planes"),
    (17, 9, 13, 1, "", 1, 0, "20000", "完成研究13", "Complete research 13"),
    (18, 5, 0, 1, "", 3, 50, "", "环球旅行{0}次", "Travel the world {0} time"),
    (19, 7, 3, 10, "", 1, 0, "50000", "3号车位升到{0}级", "Raise stall 3 to level {0}"),
    (20, 6, 5, 1, "", 5001, 1, "", "解锁5个车位", "Open 5 stalls"),
    (21, 10, 0, 0, "10000", 3, 50, "", "拥有10000股票", "Own 10000 stock"),
    (22, 2, 0, 1, "", 6001, 1, "", "搬迁工厂{0}次", "Relocate the factory {0} time"),
    (23, 3, 0, 5, "", 1, 0, "100000", "销售{0}次", "Sell {0} times"),
    (24, 1, 0, 3, "", 3, 100, "", "举办{0}次车展", "Hold {0} car shows"),
    (25, 8, 0, 100, "", 6001, 1, "", "收集车位金币{0}次", "Collect stall gold {0} times"),
]
TASK_TYPES = [(1, 1002), (2, 1), (3, 2), (4, 3), (5, 4), (6, 1003), (7, 1004), (8, 1005), (9, 1006), (10, 1001), (11, 1007)]

# Daily tasks: (id, locked, next, type, target, reward row, zh, en).
DAILY = [
    (1, 0, 2, 111, "1", 97001, "观看{0}次视频", "Watch {0} video"),
    (2, 1, 3, 111, "3", 97002, "观看{0}次视频", "Watch {0} videos"),
    (3, 1, 0, 111, "5", 97003, "观看{0}次视频", "Watch {0} videos"),
    (4, 0, 5, 61, "1", 97004, "开启港口{0}次", "Open the harbour {0} time"),
    (5, 1, 0, 61, "3", 97005, "开启港口{0}次", "Open the harbour {0} times"),
    (6, 0, 0, 41, "1", 97006, "举办{0}次车展", "Hold {0} car show"),
    (7, 0, 8, 91, "1", 97007, "领取{0}次空投", "Collect {0} airdrop"),
    (8, 1, 0, 91, "3", 97008, "领取{0}次空投", "Collect {0} airdrops"),
    (9, 0, 0, 81, "1", 97009, "环球旅行{0}次", "Travel {0} time"),
    (10, 0, 0, 1, "5000", 97010, "今日最高金币达到{0}", "Reach {0} gold today"),
    (11, 0, 0, 2, "100", 97011, "今日最高股票达到{0}", "Reach {0} stock today"),
    (12, 0, 0, 31, "1", 97012, "增加{0}次销售时间", "Add sales time {0} time"),
    (13, 0, 14, 71, "1", 97013, "打开{0}个铜宝箱", "Open {0} copper box"),
    (14, 1, 0, 71, "5", 97014, "打开{0}个铜宝箱", "Open {0} copper boxes"),
    (15, 0, 0, 101, "1", 97015, "领取{0}次每日奖励", "Take {0} daily reward"),
]

# Achievement chains: (type, targets, zh, en); each chain's first is open, the rest locked.
ACHIEVEMENT_CHAINS = [
    (1, ["1000", "100000", "10000000", "1000000000"], "最高金币达到{0}", "Reach {0} gold"),
    (2, ["100", "10000", "1000000"], "最高股票达到{0}", "Reach {0} stock"),
    (11, ["3", "8", "15", "30"], "解锁{0}种车型", "Unlock {0} car types"),
    (13, ["1", "2"], "解锁{0}号车位的全部车型", "Unlock every car of stall {0}"),
    (14, ["2", "5"], "拥有{0}辆铁车", "Own {0} iron cars"),
    (15, ["1", "3"], "拥有{0}辆铜车", "Own {0} bronze cars"),
    (31, ["1", "10", "50"], "增加销售时间{0}次", "Add sales time {0} times"),
    (33, ["1", "5"], "雇佣{0}名销售员", "Hire {0} sales staff"),
    (41, ["1", "10", "50"], "举办{0}次车展", "Hold {0} car shows"),
    (61, ["1", "10", "50"], "开启港口{0}次", "Open the harbour {0} times"),
    (71, ["1", "20"], "打开{0}个铜宝箱", "Open {0} copper boxes"),
    (81, ["1", "10"], "环球旅行{0}次", "Travel {0} times"),
    (91, ["1", "20", "100"], "领取{0}次空投", "Collect {0} airdrops"),
    (111, ["1", "10", "50"], "观看{0}次视频", "Watch {0} videos"),
    (101, ["1", "10"], "领取{0}次每日奖励", "Take {0} daily rewards"),
]


# Where the finger points when a step's first target is a scene object, which gives the tutorial no
# screen position: the object's place on the floor (tables_floor.py, FactoryScene.cpp) seen by the
# floor camera, which shows 14.4 units across the 720 reference width (50 per unit), from the
# middle of the screen, y up. A window target gives its own position (its arrow target's
# "foucsPos"); its row keeps the fallback below the middle.
FLOOR_UNIT = 50
# The stalls, then the floor objects where make_floor_art.LAYOUT stands them (the plane parks on the
# airport).
SCENE_TARGETS = {1: (-3.3, 2.2), 2: (0.0, 2.2), 7: floor_art.LAYOUT["Airport"][:2], 10: floor_art.LAYOUT["Stell"][:2],
                 13: floor_art.LAYOUT["Port"][:2], 15: floor_art.LAYOUT["Removal"][:2]}
FINGER_FALLBACK = [0, -120]


def finger_pos(arrows):
    if not arrows or arrows[0] not in SCENE_TARGETS:
        return list(FINGER_FALLBACK)
    x, y = SCENE_TARGETS[arrows[0]]
    return [round(x * FLOOR_UNIT), round(y * FLOOR_UNIT)]


def guide_prices(t):
    """The amounts the guide's texts name, as the tables set them: the guided project's price (the
    first gold project, automatic production of stall 1) and stall 2's seat on the first map, in
    whole gold, and the number of open stalls the boxes need."""
    project = next(r for r in t["ResearchConfig"] if r["PreID"] == 0 and r["moneyID"] == 1)
    assert project["rType"] == 8 and project["parkingID"] == 1, "the guided project is no longer the first"
    first_map = next(r for r in t["RebuildConfig"] if r["id"] == 1)
    boxes = next(r for r in t["ModuleOpenConfig"] if r["moduleId"] == 3)
    return dict(project=project["priceBigNum"], seat=first_map["unlock"][1], box_seats=boxes["openParam"])


def extend(t, L):
    prices = guide_prices(t)
    t["GuideConfig"] = [
        dict(id=i, openArgs1=a1, guideList=g, isFocus=f, eGuideType=k, openType=o, openArgs2=a2, dialogPos=[0, -420],
             dialogContent=L(f"GL.Guide.{i}", zh.format(**prices), en.format(**prices)), fingerPos=finger_pos(arrows),
             overType=ov, overArgs1=oa, arrowId=arrows)
        for i, g, f, k, o, a1, a2, ov, oa, arrows, zh, en in GUIDE]
    t["TaskTypeDefineConfig"] = [dict(id=i, statisticsEvent=e) for i, e in TASK_TYPES]
    t["TaskConfig"] = [
        dict(id=i, preID=i - 1, eTask=ty, args1=a1, args2=n, args3=stock, rewardID=item, rewardInt=count, rewardBigNum=amount,
             des=L(f"GL.Task.{i}", zh.replace("{0}", str(n)), en.replace("{0}", str(n))))
        for i, ty, a1, n, stock, item, count, amount, zh, en in TASKS]
    # Reward rows of the daily tasks and achievements: diamonds, gold and boxes (pool 9700 is no
    # play function's, so they are only paid by id).
    kinds = [(3, 5, 5), (1, 200, 200), (4001, 1, 1), (3, 10, 10), (2, 20, 20)]
    rewards = []
    for n in range(1, 16):
        item, lo, hi = kinds[n % len(kinds)]
        rewards.append(dict(id=97000 + n, type=9700, itemId=item, weight=10, paramMin=lo * (1 + n // 5), paramMax=hi * (1 + n // 5),
                            des="", preCondition=0, preCarQuality=[]))
    ach, aid = [], 1
    for ty, targets, zh, en in ACHIEVEMENT_CHAINS:
        for k, target in enumerate(targets):
            last = k == len(targets) - 1
            item, lo, hi = kinds[(aid + k) % len(kinds)]
            rid = 96000 + aid
            rewards.append(dict(id=rid, type=9600, itemId=item, weight=10, paramMin=lo * (k + 1), paramMax=hi * (k + 1), des="",
                                preCondition=0, preCarQuality=[]))
            L(f"GL.Achievement.Name.{aid}", zh.replace("{0}", target), en.replace("{0}", target))
            L(f"GL.Achievement.Des.{aid}", zh.replace("{0}", target), en.replace("{0}", target))
            ach.append(dict(id=aid, unlockCondition=(0 if k == 0 else aid - 1), next=(0 if last else aid + 1), type=ty,
                            finishCondition=target, rewardId=rid, name=f"GL.Achievement.Name.{aid}", des=f"GL.Achievement.Des.{aid}"))
            aid += 1
    t["AchievementConfig"] = ach
    t["DailyTaskConfig"] = [
        dict(id=i, unlockCondition=locked, next=nxt, type=ty, finishCondition=target, rewardId=rid,
             name=L(f"GL.Daily.Name.{i}", zh.replace("{0}", target), en.replace("{0}", target)),
             des=L(f"GL.Daily.Des.{i}", zh.replace("{0}", target), en.replace("{0}", target)))
        for i, locked, nxt, ty, target, rid, zh, en in DAILY]
    t["RewardConfig"] = [r for r in t["RewardConfig"] if r["type"] not in (9700, 9600)] + rewards
    L("GL.Guide.Skip", "点击任意位置继续", "Tap anywhere to continue")
