"""Rows of the car windows: the effects of the car announcements and the reward popup, and the
texts of the quality-up and series popups, the car-type quality list and the series panel.

The effect prefabs themselves are written by make_views_car.py."""

# Effect id -> (prefab under Prefabs/Effect/UI/, colour).
EFFECTS = {30101: ("car/quality_up_glow", "#FFD54F60"), 30102: ("car/series_member", "#4FC3F760"),
           30103: ("car/reward_chip", "#E040FB50"), 1: ("car/reward_glow", "#FFE08040"),
           2: ("car/reward_item", "#FFFFFF40"), 8002: ("car/box_click", "#FFFFFF60"),
           12009: ("car/box_open_cu", "#C8783280"), 12010: ("car/box_open_silver", "#C0C0C080"),
           12011: ("car/box_open_gold", "#FFD70080")}
# Highlights on window cells (the quality select and collect glows, the pay flash, the gold
# supply burst), placed in window space like the others: id -> (prefab, colour, seconds).
CELL_EFFECTS = {3001: ("car/quality_select", "#FFFFFF50", 1.0), 3002: ("car/quality_collect", "#FFD54F60", 1.0),
                3003: ("car/car_pay", "#81C78460", 1.5), 3004: ("main/gold_supply", "#FFD70060", 1.5)}
EFFECTS.update({i: (res, colour) for i, (res, colour, _) in CELL_EFFECTS.items()})
# Box-opening animations: seconds they play (the window waits the settings' box time).
OPENING = {12009: 0.5, 12010: 0.5, 12011: 0.5}


def extend(t, L):
    rows = {r["id"]: r for r in t["EffectConfig"]}
    for i, (res, _) in EFFECTS.items():
        rows.setdefault(i, dict(id=i, type=0, res=res, duration=OPENING.get(i, 0.6 if i == 8002 else 0)))
    for i, (res, _, seconds) in CELL_EFFECTS.items():
        rows[i] = dict(id=i, type=0, res=res, duration=seconds)
    t["EffectConfig"] = list(rows.values())
    L("GL.carTypeUp.LockNewCar", "解锁新车型", "New car type")
    L("GL.carTypeUp.LockNewQuality", "车型品质提升", "Quality up")
    L("GL.carTypeUp.ClickContinue", "点击继续({0})", "Tap to continue ({0})")
    L("GL.CarFetterReachUI.Rate", "系列加成 x{0}", "Series bonus x{0}")
    L("GL.CarFetter.WholeMultiply", "系列总加成 x{0}", "Total series bonus x{0}")
    L("GL.CarFetter.ProfitMultiply", "收益 x{0}", "Profit x{0}")
    L("GL.FetterUI.Lock", "未解锁", "Locked")
    L("GL.AutoQuality.Name", "{0}", "{0}")
    L("GL.AutoQuality.GetWay", "获取途径: {0}", "How to get: {0}")
    L("GL.AutoQuality.Des", "{0}", "{0}")
    L("GL.AutoTypeDraw.OpenOne", "开启", "Open")
    L("GL.AutoTypeDraw.OpenTen", "开启10个", "Open 10")
    L("GL.AutoTypeDraw.CollectInfo", "收集进度 {0}", "Collected {0}")
    L("GL.Box.CuOpenN", "开启{0}个", "Open {1}")
    L("GL.Box.Fully", "所有车型已满级", "Every car of this box is at the top quality")
