"""Rows of the reward popup: its layout by reward count and the texts its cells show."""


def extend(t, L):
    # One row per reward count: up to four cells a row, smaller cells from five rewards on.
    # The last row (eight) also lays out any larger count, four to a row.
    t["RewardStyleConfig"] = [dict(count=c, rewardItemsRow=(c + 3) // 4, contentRow=min(c, 4), rowSize=30, colSize=30,
                                   itemScale=1.0 if c < 5 else 0.8, fontSize=28 if c < 5 else 24) for c in range(1, 9)]
    # A repeated chip's caption carries its diamond value (the item's price).
    L("GL.Item.Des.8001", "重复碎片转为钻石 x{0}", "Repeated chip turned into diamonds x{0}")
