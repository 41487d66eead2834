# Writes the ball game's language table (Chinese and English texts; the other languages take English),
# and the fixed captions of its views and its developer buttons in all five languages (view_texts.py).
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from view_lang import check, lang_rows  # noqa: E402
from view_texts import CAPTIONS, DEBUG_CAPTIONS  # noqa: E402
cfg = os.path.join(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Proj_pemto'), 'Data', 'Config')
K = {
 "GameSettle.BrakeScoreTitle": ("新纪录！", "New Record!"), "GameSettle.BsetScore": ("最高分：{0}", "Best: {0}"),
 "Item.BrakeBall": ("炸弹球", "Bomb Ball"), "Item.ColorBall": ("彩球", "Rainbow Ball"), "Item.Energy": ("能量", "Energy"),
 "Item.Gold": ("金币", "Gold"), "Item.NeltGold": ("城市金币", "City Gold"),
 "RWM.Combo.1": ("不错！", "Good!"), "RWM.Combo.2": ("很棒！", "Great!"), "RWM.Combo.3": ("太棒了！", "Excellent!"),
 "RWM.Combo.4": ("惊人！", "Amazing!"), "RWM.Combo.5": ("无敌！", "Unstoppable!"),
 "RWM.CompoundReward": ("合成奖励", "Merge Reward"), "RWM.Congratulation": ("恭喜过关", "Level Complete"),
 "RWM.CountOver": ("发射次数用完了", "Out of launches"), "RWM.EnergyNot": ("能量不足", "Not enough energy"),
 "RWM.GoldNot": ("金币不足", "Not enough gold"), "RWM.Launch.NotReady": ("请稍等", "Not ready yet"),
 "RWM.LockNEltTarget": ("已到达第{0}关，去城市看看吧", "Level {0} reached: visit the city"),
 "RWM.MainFunUI.Hscore": ("最高分 {0}", "Best {0}"), "RWM.MainFunUI.socre": ("得分 {0}", "Score {0}"),
 "RWM.MainUI.Launch": ("拖动发射", "Drag to launch"), "RWM.MoreFight": ("再接再厉", "Try Again"),
 "RWM.NextBallText": ("下一个", "Next"), "RWM.OpenPropUI.NumHint": ("从{0}开始", "Start from {0}"),
 "RWM.OverLine.Tip": ("球越过了红线", "A ball crossed the line"), "RWM.Reward.ADCount": ("{0}倍领取", "Get x{0}"),
 "RWM.Skin.ADCount": ("看视频 {0}/{1}", "Videos {0}/{1}"), "RWM.Skin.Level": ("第{0}关解锁", "Unlocks at level {0}"),
 "RWM.Skin.Target": ("合成{0}解锁", "Merge {0} to unlock"), "RWM.Sskin": ("皮肤", "Skins"),
 "RWM.ToLockNElt": ("在城市中解锁{0}", "Unlock in the city:{0}"), "TQ.PassLevelUI.CurScore": ("得分", "Score"),
 "TQ.PassLevelUI.NewRecordScore": ("新纪录", "New Record"), "TQ.Share.Title": ("一起来合成吧！", "Come and merge!"),
 "TQ.TaskType_One": ("{0}秒内合成{1}个{2}", "Merge {1} x {2} in {0}s"),
 "TQ.TaskType_Two": ("{0}秒内合成{1}次", "Merge {1} times in {0}s"),
 "TQ.TaskType_Three": ("{0}秒内通过本关", "Pass this level in {0}s"),
 "RWM.Tool.colorBallLock": ("第{0}关解锁彩球", "Rainbow ball opens at level {0}"),
 "RWM.Tool.brakeBallLock": ("第{0}关解锁炸弹球", "Bomb ball opens at level {0}"),
 "RWM.Pause.Title": ("暂停", "Paused"), "RWM.Task.CompoundTip": ("两个{0}合成一个{1}", "Two {0} merge into one {1}"), "RWM.Hit.3": ("合成提示", "Merge Hint"),
 "TQ.TaskPublishUI.Title": ("新任务", "New Task"),
}
K.update({"RWM.Item.Gold": ("金币", "Gold"), "RWM.Item.Energy": ("能量", "Energy"), "RWM.Item.NeltGold": ("城市金币", "City Gold"),
          "RWM.Item.ColorBall": ("彩球", "Rainbow Ball"), "RWM.Item.ExplodeBall": ("炸弹球", "Bomb Ball")})
for i in range(1, 8): K[f"NeltUnlockArea.{i}"] = (f"区域{i}", f"Area {i}")
rows = [{"id": k, "zh_cn": zh, "zh_tw": zh, "en": en, "ja": en, "ko": en, "ru": en, "sp": en, "fr": en, "po": en, "ge": en}
        for k, (zh, en) in K.items()]
rows += lang_rows(CAPTIONS, ("ru", "sp", "fr", "po", "ge"))
check(DEBUG_CAPTIONS)
rows += lang_rows(DEBUG_CAPTIONS, ("ru", "sp", "fr", "po", "ge"))
with open(f'{cfg}/LanguageConfig.json', 'w', encoding='utf-8') as f:
    json.dump(rows, f, ensure_ascii=False, indent=1); f.write('\n')
print(len(rows))
