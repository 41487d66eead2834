"""Rows of the main screen's small windows: the texts the settings window shows."""


def extend(t, L):
    L("GL.Share_Title", "一起来经营汽车工厂吧！", "Come and run a car factory!")
    L("GL.Product.RestoreSuccess", "购买已恢复", "Purchases restored")
