#!/usr/bin/env python3
"""Writes the tile puzzle's content tables (assets/Proj_Brov3D/Data/Config/*.json) other than the
level rows, which make_levels.py writes with the level file. Run it again after changing a row.

Ids: skins 1001.., themes 2001.. (one id space), props 1001 + kind, chapters 1000 + number,
chapter boxes 3001.., map boxes 3101.., sounds are the VoiceEnum ids.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Proj_Brov3D", "Data", "Config")


def write(name, rows):
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        f.write("[\n")
        f.write(",\n".join(" " + json.dumps(r, ensure_ascii=False) for r in rows))
        f.write("\n]\n")


def level_count():
    with open(os.path.join(ROOT, "LevelItemTypeAConfig.json"), encoding="utf-8") as f:
        return len(json.load(f))


SETTING = {
    "EvaluateLevel": 5, "InformationFlowTitleColor": "#000000FF", "InformationFlowBtnColor": "#FBD603FF",
    "InformationFlowBtnTxtColor": "#FFFFFFFF", "NoHomeViewAfter": 0, "BuyVideoCoin": 100, "PassVideoCoin": 40,
    "SkinVideoCoin": 50, "FirstInterstADTime": 60, "InterstADInterval": 30, "ComboTimer": 2000, "ComboNum": 2,
    "OriginSkinsID": 1001, "OriginThemeID": 2001, "MapBoxIDs": [3103, 3101, 3102], "BoxRewardVideoTimes": 3,
    "MaxQuicklyModeCount": 3, "GameBoxVideoCoinNum": 60, "GameBoxVideoPropNum": 1, "GameBoxCD": 120,
    "GameCatBankMaxCoinCount": 100, "CatBankVideoCount": 2, "CatBankAddCoinPercent": 30,
    "CatBankAddCoinRange": [10, 30], "QuickModeLevelIds": [2, 3, 4, 5, 6, 7], "QuickModeTime": 90,
    "QuickModeRewardCoin": 2, "MatchTimeRange": [1500, 3500], "BattleTicketCoinPrice": 200,
    "AILevelControl": [-2, 0, 2], "AILevelChange": [-1, 0, 1, 2], "VictoryIntegral": ["[20+[N*5]]", "N"],
    "DefeatIntegral": 15, "BattleTime": 90, "BattleLevelIds": [3, 4, 5, 6, 7, 8], "BattlePerComboReward": 10,
    "BattlePerEliminateReward": 10, "BattleComboRewardMax": 30, "BattleReadyCountDown": 3000, "BattleAddTime": 10,
}

# Unlock conditions: (id, kind, description key); kinds COIN 0, VIDEO 1, LOGIN 2, LEVEL 3, Chapter 4.
ACHIEVEMENTS = [(1, 0, "UI.Unlock.Coin"), (2, 0, "UI.Unlock.Coin"), (3, 1, "UI.Unlock.Video"),
                (4, 2, "UI.Unlock.Login"), (5, 3, "UI.Unlock.Level"), (6, 4, "UI.Unlock.Chapter"),
                (7, 1, "UI.Unlock.Video")]

# Skins: (id, atlas, pictures, unlock row, unlock value). Each skin has its own atlas of block
# pictures and its own "skin_icon" picture in it (make_block_art.py).
SKINS = [(1001, "Skin1", 12, 1, 0), (1002, "Skin2", 10, 2, 500), (1003, "Skin3", 12, 3, 3),
         (1004, "Skin4", 10, 4, 3), (1005, "Skin5", 12, 5, 10)]
# Themes: (id, background, unlock chapter, unlock row, unlock value).
THEMES = [(2001, "bg_leaves", 0, 6, 0), (2002, "bg_sea", 1, 6, 0), (2003, "bg_desert", 2, 6, 0),
          (2004, "bg_night", 0, 7, 2)]

CHAPTERS = [(1, 10, 3001), (2, 10, 3002), (3, 12, 3003)]
BOXES = [(3001, 1, 20, 50, [[1001, 1], [1002, 1]]), (3002, 1, 24, 80, [[1002, 2], [1003, 1]]),
         (3003, 1, 30, 120, [[1001, 2], [1003, 2]]), (3101, 0, 15, 60, [[1003, 1]]),
         (3102, 0, 45, 150, [[1001, 1], [1002, 1], [1003, 1]]), (3103, 0, 90, 300, [[1002, 3], [1003, 3]])]

TEXTS = {
    "UI.Tip1": ("金币不足", "金幣不足", "Not enough coins", "コインが足りません", "코인이 부족합니다"),
    "UI.Tip2": ("道具尚未解锁", "道具尚未解鎖", "Prop locked", "アイテム未解放", "아이템 잠김"),
    "UI.Tip4": ("购买成功", "購買成功", "Bought", "購入しました", "구매 완료"),
    "UI.Share": ("一起来消方块吧！", "一起來消方塊吧！", "Come and match tiles!", "一緒にタイルを消そう！", "같이 타일을 맞춰요!"),
    "UI.Get": ("领取", "領取", "Get", "受け取る", "받기"),
    "UI.UnlockSkin.LevelLack": ("关卡数不足", "關卡數不足", "Pass more levels", "レベル不足", "레벨 부족"),
    "UI.UnlockSkin.LoginLack": ("登录天数不足", "登入天數不足", "Log in on more days", "ログイン日数不足", "로그인 일수 부족"),
    "UI.Chapter.NowProgress": ("第{0}-{1}关", "第{0}-{1}關", "Level {0}-{1}", "レベル{0}-{1}", "레벨 {0}-{1}"),
    "UI.Skin.NewSkin": ("获得新皮肤", "獲得新皮膚", "New skin", "新しいスキン", "새 스킨"),
    "UI.Skin.NewTheme": ("获得新主题", "獲得新主題", "New theme", "新しいテーマ", "새 테마"),
    "UI.Chapter.Lock": ("章节未解锁", "章節未解鎖", "Chapter locked", "章が未解放", "챕터 잠김"),
    "UI.Chapter.LevelLock": ("关卡未解锁", "關卡未解鎖", "Level locked", "レベル未解放", "레벨 잠김"),
    "UI.Pass.NoMore": ("已通关全部关卡", "已通關全部關卡", "All levels passed", "全レベルクリア", "모든 레벨 통과"),
    "UI.Chapter.UnreachCondition": ("星星不足", "星星不足", "Not enough stars", "星が足りません", "별이 부족합니다"),
    "UI.Store.ShopSuc": ("购买成功", "購買成功", "Bought", "購入しました", "구매 완료"),
    "UI.Start.Store": ("商店", "商店", "Store", "ショップ", "상점"),
    "UI.Start.Activity": ("活动", "活動", "Events", "イベント", "이벤트"),
    "UI.Start.Start": ("开始", "開始", "Start", "スタート", "시작"),
    "UI.Start.Battle": ("对战", "對戰", "Battle", "対戦", "대전"),
    "UI.Start.More": ("更多", "更多", "More", "その他", "더보기"),
    "UI.Activity.NoTicket": ("今日次数已用完", "今日次數已用完", "No plays left today", "本日の回数終了", "오늘 횟수 소진"),
    "UI.Activity.TodayPlayCount": ("今日剩余次数:{0}", "今日剩餘次數:{0}", "Plays left today: {0}", "本日残り:{0}", "오늘 남은 횟수:{0}"),
    "UI.BoxUI.GetReward": ("领取奖励", "領取獎勵", "Claim", "受け取る", "보상 받기"),
    "UI.CatUI.Txt_VideoTip": ("看视频取出金币", "看影片取出金幣", "Watch videos to withdraw", "動画で引き出す", "동영상으로 인출"),
    "UI.CatUI.Txt_CatVideoCount": ("{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}", "{0}/{1}"),
    "UI.System.Tip_CoinAddNum": ("金币+{0}", "金幣+{0}", "Coins +{0}", "コイン+{0}", "코인+{0}"),
    "UI.Txt_Matching": ("匹配中", "匹配中", "Matching", "マッチング中", "매칭 중"),
    "UI.BattleName.Me": ("我", "我", "Me", "自分", "나"),
    "UI.BattleName.Enemy": ("玩家", "玩家", "Player", "プレイヤー", "플레이어"),
    "UI.GameUI.CDTime": ("{0}秒后可领", "{0}秒後可領", "Ready in {0}s", "{0}秒後", "{0}초 후"),
    "UI.Unlock.Coin": ("消耗{0}金币解锁", "消耗{0}金幣解鎖", "Unlock for {0} coins", "{0}コインで解放", "{0}코인으로 잠금 해제"),
    "UI.Unlock.Video": ("观看{0}次视频解锁", "觀看{0}次影片解鎖", "Watch {0} videos", "動画{0}回で解放", "동영상 {0}회 시청"),
    "UI.Unlock.Login": ("登录{0}天解锁", "登入{0}天解鎖", "Log in on {0} days", "{0}日ログインで解放", "{0}일 로그인"),
    "UI.Unlock.Level": ("通过{0}关解锁", "通過{0}關解鎖", "Pass {0} levels", "{0}レベルクリアで解放", "{0}레벨 통과"),
    "UI.Unlock.Chapter": ("通过第{0}章解锁", "通過第{0}章解鎖", "Finish chapter {0}", "第{0}章クリアで解放", "{0}챕터 완료"),
    "Chapter.Name.1": ("花园", "花園", "Garden", "庭園", "정원"),
    "Chapter.Name.2": ("海滩", "海灘", "Beach", "ビーチ", "해변"),
    "Chapter.Name.3": ("沙漠", "沙漠", "Desert", "砂漠", "사막"),
    "Prop.UnDo.Name": ("撤回", "撤回", "Undo", "元に戻す", "되돌리기"),
    "Prop.UnDo.Desc": ("撤回上一步", "撤回上一步", "Take back the last tile", "1手戻す", "한 수 되돌리기"),
    "Prop.Answer.Name": ("提示", "提示", "Hint", "ヒント", "힌트"),
    "Prop.Answer.Desc": ("自动消除一组", "自動消除一組", "Clears one triple", "1組消す", "한 세트 제거"),
    "Prop.Refresh.Name": ("刷新", "刷新", "Shuffle", "シャッフル", "섞기"),
    "Prop.Refresh.Desc": ("打乱剩余方块", "打亂剩餘方塊", "Shuffles the tiles", "タイルを混ぜる", "타일 섞기"),
    "Prop.Thunder.Name": ("闪电", "閃電", "Lightning", "稲妻", "번개"),
    "Prop.Thunder.Desc": ("消除一种方块", "消除一種方塊", "Clears one kind", "1種類消す", "한 종류 제거"),
    "Prop.Hammer.Name": ("锤子", "錘子", "Hammer", "ハンマー", "망치"),
    "Prop.Hammer.Desc": ("敲掉一个方块", "敲掉一個方塊", "Breaks a tile", "タイルを壊す", "타일 부수기"),
    "Prop.Revive.Name": ("复活", "復活", "Revive", "復活", "부활"),
    "Prop.Revive.Desc": ("移出三个方块继续", "移出三個方塊繼續", "Frees three slots", "3つ戻して続ける", "3칸 비우고 계속"),
    "Guide.Tip.Triple": ("点击三个相同的方块消除", "點擊三個相同的方塊消除", "Tap three alike to clear them", "同じタイルを3つタップ", "같은 타일 3개를 누르세요"),
    "Guide.Tip.UnDo": ("点这里撤回一步", "點這裡撤回一步", "Tap to undo", "ここで戻す", "여기를 눌러 되돌리기"),
    "Guide.Tip.Answer": ("点这里获得提示", "點這裡獲得提示", "Tap for a hint", "ここでヒント", "여기를 눌러 힌트"),
    "Guide.Tip.Refresh": ("点这里打乱方块", "點這裡打亂方塊", "Tap to shuffle", "ここで混ぜる", "여기를 눌러 섞기"),
}

# The fixed captions of the windows (make_views.py gives each caption its key): zh_cn, zh_tw, en,
# ja, ko. Texts a window sets itself are not here.
VIEW_TEXTS = {
    "View.Home": ("首页", "首頁", "Home", "ホーム", "홈"),
    "View.Continue": ("继续", "繼續", "Continue", "続ける", "계속"),
    "View.Back": ("返回", "返回", "Back", "戻る", "뒤로"),
    "View.Share": ("分享", "分享", "Share", "シェア", "공유"),
    "View.Lock": ("锁", "鎖", "Lock", "鍵", "잠금"),
    "View.GiftBox": ("礼盒", "禮盒", "Gift", "ギフト", "선물"),
    "View.VideoClaim": ("看视频领取", "看影片領取", "Watch & get", "動画で受取", "영상 보고 받기"),
    "View.Skin": ("皮肤", "皮膚", "Skins", "スキン", "스킨"),
    "View.Activity": ("活动", "活動", "Events", "イベント", "이벤트"),
    "View.More": ("更多", "更多", "More", "その他", "더보기"),
    "View.Blocks": ("方块", "方塊", "Tiles", "タイル", "타일"),
    "View.ComingSoon": ("敬请期待", "敬請期待", "Coming soon", "近日公開", "곧 출시"),
    "View.MoreSoon": ("更多玩法即将上线", "更多玩法即將上線", "More to play is on the way", "新しい遊びを準備中",
                      "더 많은 놀이가 곧 옵니다"),
    "View.Surrender": ("投降", "投降", "Give up", "降参", "항복"),
    "View.Battle": ("对战", "對戰", "Battle", "対戦", "대전"),
    "View.Fail": ("失败", "失敗", "Failed", "失敗", "실패"),
    "View.Store": ("商店", "商店", "Store", "ショップ", "상점"),
    "View.Theme": ("主题", "主題", "Themes", "テーマ", "테마"),
    "View.Claim": ("领取", "領取", "Claim", "受け取る", "받기"),
    "View.Privacy": ("隐私政策", "隱私政策", "Privacy", "プライバシー", "개인정보"),
    "View.QuickMode": ("限时消除", "限時消除", "Time rush", "タイムラッシュ", "타임 러시"),
    "View.Retry": ("重试", "重試", "Retry", "リトライ", "다시"),
    "View.Restart": ("重新开始", "重新開始", "Restart", "やり直す", "재시작"),
    "View.Quit": ("退出", "退出", "Quit", "終了", "종료"),
    "View.Passed": ("过关！", "過關！", "Passed!", "クリア！", "통과!"),
    "View.Unlock": ("解锁", "解鎖", "Unlock", "解放", "잠금 해제"),
    "View.Victory": ("胜利！", "勝利！", "Victory!", "勝利！", "승리!"),
    "View.SurrenderAsk": ("确定投降吗？", "確定投降嗎？", "Give up?", "降参しますか？", "항복할까요?"),
    "View.VideoUnlock": ("看视频解锁", "看影片解鎖", "Watch to unlock", "動画で解放", "영상으로 해제"),
    "View.VideoMore": ("看视频多倍领取", "看影片多倍領取", "Watch for more", "動画で倍増", "영상 보고 더 받기"),
    "View.VideoRevive": ("看视频复活", "看影片復活", "Watch to revive", "動画で復活", "영상 보고 부활"),
    "View.VideoDouble": ("看视频双倍领取", "看影片雙倍領取", "Watch for x2", "動画で2倍", "영상 보고 2배"),
    "View.VideoTriple": ("看视频三倍领取", "看影片三倍領取", "Watch for x3", "動画で3倍", "영상 보고 3배"),
    "View.Video": ("看视频", "看影片", "Watch video", "動画を見る", "영상 보기"),
    "View.UserDeal": ("用户协议", "用戶協議", "Terms", "利用規約", "이용약관"),
    "View.InUse": ("用", "用", "On", "使用", "사용"),
    "View.Licence": ("版号", "版號", "Licence", "ライセンス", "라이선스"),
    "View.Pause": ("暂停", "暫停", "Paused", "一時停止", "일시정지"),
    "View.GiveUp": ("放弃", "放棄", "No thanks", "やめる", "포기"),
    "View.Accept": ("收下", "收下", "Take", "受け取る", "받기"),
    "View.Undo": ("撤销", "撤銷", "Undo", "戻す", "되돌리기"),
    "View.Hint": ("提示", "提示", "Hint", "ヒント", "힌트"),
    "View.Vibration": ("振动", "振動", "Vibrate", "振動", "진동"),
    "View.StartGame": ("开始游戏", "開始遊戲", "Play", "プレイ", "플레이"),
    "View.StartBattle": ("开始对战", "開始對戰", "Fight", "対戦開始", "대전 시작"),
    "View.Opened": ("已开", "已開", "Open", "開封済", "열림"),
    "View.NoTicket": ("对战券不足", "對戰券不足", "No tickets", "チケット不足", "티켓 부족"),
    "View.Chest": ("宝箱", "寶箱", "Chest", "宝箱", "상자"),
    "View.CatBank": ("存钱猫", "存錢貓", "Cat bank", "貯金ネコ", "고양이 저금통"),
    "View.Revive": ("复活", "復活", "Revive", "復活", "부활"),
    "View.Sound": ("声音", "聲音", "Sound", "サウンド", "소리"),
    "View.CancelMatch": ("取消匹配", "取消匹配", "Cancel", "キャンセル", "취소"),
    "View.Feedback": ("反馈", "反饋", "Feedback", "フィードバック", "의견"),
    "View.Refresh": ("刷新", "刷新", "Shuffle", "シャッフル", "섞기"),
    "View.TryAgain": ("再试一次吧", "再試一次吧", "Try once more", "もう一度挑戦", "다시 도전"),
    "View.Levels": ("关卡", "關卡", "Levels", "レベル", "레벨"),
    "View.NoThanks": ("不要了", "不要了", "No thanks", "いらない", "괜찮아요"),
}

SOUNDS = {1001: "BtnBack", 1002: "BtnNormal", 1003: "Eliminate", 1004: "GameFail", 1005: "PropAnswer",
          1006: "PropThunder", 1007: "PropHammer", 1008: "ClickBlock", 1009: "PropUndo", 1010: "OpenStore",
          1011: "PropRefresh", 1012: "ReviveEnd", 1013: "GameSuccess", 1014: "OpenView", 1015: "ReviveTimer"}
# Sound files exist for these ids; the others play the nearest drawn sound.
DRAWN = {1003, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1014}
STAND_IN = {1001: 1008, 1002: 1008, 1004: 1006, 1012: 1005, 1013: 1014, 1015: 1008}


def main():
    write("SettingConfig", [SETTING])
    write("AchievementConfig", [{"id": i, "AchievementType": k, "UnlockDesc": d} for i, k, d in ACHIEVEMENTS])
    write("SkinConfig", [{"id": i, "SkinAtalsRes": a, "SkinSpriteRes": "block_", "StoreSkinAtalsRes": a,
                          "StoreSkinRes": "skin_icon", "UnlockID": u, "UnlockValue": v, "SortID": n, "TypeNum": t}
                         for n, (i, a, t, u, v) in enumerate(SKINS, start=1)])
    write("SkinArrConfig", [{"id": 1002, "SkinArr": [[1, 2, 3], [4, 5, 6], [7, 8, 9, 10]]}])
    write("ThemeConfig", [{"id": i, "ThemeAtalsRes": "Theme", "ThemeTexture": tex, "StoreThemeAtalsRes": "UIIcon",
                           "StoreThemeRes": "icon_" + tex, "UnlockChapterId": c, "UnlockID": u, "UnlockValue": v,
                           "SortID": n} for n, (i, tex, c, u, v) in enumerate(THEMES, start=1)])
    assert sum(c[1] for c in CHAPTERS) == level_count(), "chapters must cover every level row"
    write("ChapterConfig", [{"id": 1000 + n, "ChapterName": "Chapter.Name.%d" % n, "ChapterIndex": n,
                             "ChapterLevelNum": count, "ChapterIconRes": "chapter_%d" % n, "ChapterIconAtals": "UIIcon",
                             "BoxId": box} for n, count, box in CHAPTERS])
    write("TreasureBoxConfig", [{"id": i, "BoxType": t, "OpenCondition": c, "Coin": coin, "Props": props}
                                for i, t, c, coin, props in BOXES])
    write("ShopConfig", [{"ShopId": 101, "ShopType": 1, "ShopPrice": 100, "ShopCount": 3, "SortId": 1,
                          "ShopAtals": "UIIcon", "ShopSpriteName": "prop_undo"},
                         {"ShopId": 102, "ShopType": 2, "ShopPrice": 150, "ShopCount": 3, "SortId": 2,
                          "ShopAtals": "UIIcon", "ShopSpriteName": "prop_answer"},
                         {"ShopId": 103, "ShopType": 3, "ShopPrice": 120, "ShopCount": 3, "SortId": 3,
                          "ShopAtals": "UIIcon", "ShopSpriteName": "prop_refresh"},
                         {"ShopId": 104, "ShopType": 4, "ShopPrice": 200, "ShopCount": 1, "SortId": 4,
                          "ShopAtals": "UIIcon", "ShopSpriteName": "battle_ticket"}])
    write("AIConfig", [{"id": 1, "BattleScore": [0, 99], "EliminateInterval": 6000, "WaveRange": [80, 120], "MaxCombo": 2},
                       {"id": 2, "BattleScore": [100, 299], "EliminateInterval": 5000, "WaveRange": [80, 120], "MaxCombo": 3},
                       {"id": 3, "BattleScore": [300, 599], "EliminateInterval": 4000, "WaveRange": [70, 120], "MaxCombo": 3},
                       {"id": 4, "BattleScore": [600], "EliminateInterval": 3500, "WaveRange": [70, 110], "MaxCombo": 4}])
    write("BattleRewardConfig", [{"RewardId": 1, "RewardType": 4, "ReachScore": 50, "RewardCount": 50,
                                  "RewardAtals": "UIIcon", "RewardSpriteName": "coin"},
                                 {"RewardId": 2, "RewardType": 1, "ReachScore": 120, "RewardCount": 2,
                                  "RewardAtals": "UIIcon", "RewardSpriteName": "prop_undo"},
                                 {"RewardId": 3, "RewardType": 2, "ReachScore": 200, "RewardCount": 2,
                                  "RewardAtals": "UIIcon", "RewardSpriteName": "prop_answer"},
                                 {"RewardId": 4, "RewardType": 3, "ReachScore": 300, "RewardCount": 2,
                                  "RewardAtals": "UIIcon", "RewardSpriteName": "prop_refresh"},
                                 {"RewardId": 5, "RewardType": 4, "ReachScore": 450, "RewardCount": 200,
                                  "RewardAtals": "UIIcon", "RewardSpriteName": "coin"}])
    write("AudioConfig", [{"id": i, "VoiceType": 2, "Atype": 1, "Ptype": 1, "StartTime": 0, "EndTime": 0, "Vol": 100,
                           "ResPath": "Audio/UI/%d" % (i if i in DRAWN else STAND_IN[i])} for i in sorted(SOUNDS)])
    write("EffectConfig", [{"id": 1, "type": 0, "res": "brov3D_Effect_Eliminate", "duration": 1.0},
                           {"id": 2, "type": 0, "res": "brov3D_Effect_Combo", "duration": 1.2},
                           {"id": 3, "type": 2, "res": "brov3D_Effect_AnswerTail", "duration": 0.8}])
    write("VideoBtnConfig", [{"id": 1001, "VideFlag": 0, "showType": 1, "AudioId": 1002, "ReportLable": "video_revive"},
                             {"id": 1002, "VideFlag": 1, "showType": 1, "AudioId": 1002, "ReportLable": "video_addcoin"},
                             {"id": 1003, "VideFlag": 2, "showType": 0, "AudioId": 1002, "ReportLable": "video_passcoin"},
                             {"id": 1004, "VideFlag": 3, "showType": 1, "AudioId": 1002, "ReportLable": "video_buycoin"},
                             {"id": 1005, "VideFlag": 4, "showType": 1, "AudioId": 1002, "ReportLable": "video_box"},
                             {"id": 1006, "VideFlag": 5, "showType": 1, "AudioId": 1002, "ReportLable": "video_skincoin"},
                             {"id": 1007, "VideFlag": 6, "showType": 1, "AudioId": 1002, "ReportLable": "video_skin"},
                             {"id": 1008, "VideFlag": 7, "showType": 1, "AudioId": 1002, "ReportLable": "video_catbank"},
                             {"id": 1009, "VideFlag": 8, "showType": 1, "AudioId": 1002, "ReportLable": "video_quickmode"},
                             {"id": 1010, "VideFlag": 9, "showType": 1, "AudioId": 1002, "ReportLable": "video_battle"},
                             {"id": 1011, "VideFlag": 10, "showType": 1, "AudioId": 1002, "ReportLable": "video_ticket"}])
    write("LanguageConfig", [{"id": k, "zh_cn": v[0], "zh_tw": v[1], "en": v[2], "ja": v[3], "ko": v[4]}
                             for k, v in {**TEXTS, **VIEW_TEXTS}.items()])
    write("MLanguageImageConfig", [{"id": "Img.Logo", "zh_cn": ["logo_cn"], "zh_tw": ["logo_tw"], "en": ["logo_en"],
                                    "ja": ["logo_ja"], "ko": ["logo_ko"]}])


if __name__ == "__main__":
    main()
