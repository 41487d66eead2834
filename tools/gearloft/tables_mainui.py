"""Rows of the main screen's windows: texts of the function bar, task bar, investment, sales,
offline and harbour windows, the research-type descriptions the project cells format, the
effects of the task bar, activity glows and staff cells, and the function bar's module nodes."""
import importlib.util
import os

_spec = importlib.util.spec_from_file_location("make_views_main", os.path.join(os.path.dirname(__file__), "make_views_main.py"))
_views = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_views)

# Research-type descriptions: {0}.. are the cell's arguments (stall id first for stall projects).
RESEARCH_DES = {
    1: (("{0}号车位生产时间减少至{1}倍", "Stall {0} production time x{1}"), ("全部车位生产时间减少至{0}倍", "All stalls production time x{0}")),
    2: (("{0}号车位利润提升{1}倍", "Stall {0} profit x{1}"), ("全部车位利润提升{0}倍", "All stalls profit x{0}")),
    3: (("市值提升{0}", "Stock +{0}"), ("市值提升{0}", "Stock +{0}")),
    4: (("{0}号车位升级花费降至{1}倍", "Stall {0} level cost x{1}"), ("全部车位升级花费降至{0}倍", "All stalls level cost x{0}")),
    5: (("额外利润累计{0}倍(每次{1})", "Extra profit x{0} (x{1} each)"), ("额外利润累计{0}倍(每次{1})", "Extra profit x{0} (x{1} each)")),
    6: (("{0}号车位等级+{1}", "Stall {0} level +{1}"), ("{0}号车位等级+{1}", "Stall {0} level +{1}")),
    7: (("立即获得{0}的收益: {1}", "Get {0} of earnings now: {1}"), ("立即获得{0}的收益: {1}", "Get {0} of earnings now: {1}")),
    8: (("{0}号车位自动生产", "Stall {0} produces automatically"), ("全部车位自动生产", "All stalls produce automatically")),
}

TEXTS = [
    ("GL.Public.Complete", "已完成", "Complete"),
    ("GL.Tips.ResearchItem", "当前没有收益，无法获得金币奖励", "Nothing is earned yet: no gold reward"),
    ("GL.Tips.SellUpTime", "销售时间已达上限", "The sales time is at its limit"),
    ("GL.Tips.ADNotReady", "广告还没有准备好", "The video is not ready"),
    ("GL.Tips.SellStaffZeroTime", "没有销售时间，销售人员无法工作", "No sales time: the staff cannot work"),
    ("GL.Tips.TimeDown", "港口冷却中", "The harbour is cooling down"),
    ("GL.HarborEarn.D", "天", "d"),
    ("GL.HarborEarn.HH", "小时", "h"),
    ("GL.HarborEarn.MM", "分钟", "min"),
    ("GL.Invest.InvestProjectItem.ParkingInfo", "{0}号车位", "Stall {0}"),
    ("GL.Invest.InvestProjectItem.AutoTypeInfo", "等级{0}", "Lv.{0}"),
    ("GL.VirtualCurrency.NotFully.Stocks", "市值不足", "Not enough stock"),
    ("GL.VirtualCurrency.NotFully.Diamond", "钻石不足", "Not enough diamonds"),
    ("GL.HarborOpen.NextFreeTip", "距离下次免费开启", "Next free opening in"),
    ("GL.HarborOpen.NextFreeTipOpen", "港口可以开启了", "The harbour can open"),
    ("GL.HarborOpen.Ad", "看视频立即开启", "Watch a video to open now"),
    ("GL.Offline.MaxTime", "最多累计{0}小时", "Counts up to {0} hours"),
    ("GL.Offline.Rate", "{0}倍领取", "Take x{0}"),
    ("GL.Sell.WorkTime", "工作时间 {0}", "Work time {0}"),
    ("GL.Sell.WorkInfo", "每次增加{0}小时工作时间", "Each grant adds {0} h of work time"),
    ("GL.Sell.AddStaffInfo", "每位销售专员提升{0}倍", "Each salesperson x{0}"),
    ("GL.Sell.AddManagerInfo", "每位销售经理提升{0}倍", "Each sales manager x{0}"),
    ("GL.Sell.AddTimeAD", "+{0}小时", "+{0} h"),
    ("GL.Sell.StaffRate", "x{0}", "x{0}"),
]

# The function bar's module nodes by the bar's own element names.
NODE_NAMES = {"btnTask": "btnTaskInfo", "btnBox": "btnCarType", "btnWheel": "btnGlobalTravel"}


def extend(t, L):
    L("GL.Share_Title", "一起来经营汽车工厂吧！", "Come and run a car factory!")
    L("GL.Product.RestoreSuccess", "购买已恢复", "Purchases restored")
    for key, zh, en in TEXTS:
        L(key, zh, en)
    t["ResearchTypeConfig"] = [dict(id=r * 100 + whole + 1, rType=r, icon=f"invest_{r}",
                                    des=L(f"GL.ResearchType.{r}.{whole}", *RESEARCH_DES[r][1 if whole else 0]))
                               for r in RESEARCH_DES for whole in (0, 10)]
    rows = {r["id"]: r for r in t["EffectConfig"]}
    for i, (name, secs, _) in _views.EFFECTS.items():
        rows[i] = dict(id=i, type=0, res=f"main/{name}", duration=secs)
    t["EffectConfig"] = list(rows.values())
    # A renamed node that is a hint node already is kept under the hint node's id (one element,
    # one row: the table refuses two rows naming the same element of a window).
    existing = {(r["uiName"], r["node"]): r["nodeId"] for r in t["UINodeConfigConfig"]}
    merged = {}
    rows = []
    for row in t["UINodeConfigConfig"]:
        if row["uiName"] == "MainSceneFunUI" and row["node"] in NODE_NAMES:
            name = NODE_NAMES[row["node"]]
            if (row["uiName"], name) in existing:
                merged[row["nodeId"]] = existing[(row["uiName"], name)]
                continue
            row["node"] = name
        rows.append(row)
    t["UINodeConfigConfig"] = rows
    for row in t["ModuleOpenConfig"]:
        ids = []
        for i in row["UINodeId"]:
            i = merged.get(i, i)
            if i not in ids:
                ids.append(i)
        row["UINodeId"] = ids
