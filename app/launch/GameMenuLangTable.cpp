/*
 * Holds the menu's texts inside the program as a JSON array, so that the menu has captions even
 * when the packaged table can't be used. GameMenuLang::LoadTable parses it with the same reader as
 * the packaged file, so both need the same row layout.
 */
#include "app/launch/GameMenuLang.h"

namespace GameFrame {

// Keep equal to assets/Resources/Config/AppLanguageConfig.json (a test compares them).
// Written by tools/app/make_menu_lang.py.
std::string_view GameMenuLang::EmbeddedTable() {
    // A raw string, so the quotes inside need no escaping; it ends at the first )table" and no
    // text may contain that sequence. The view points at a literal, which lives as long as the
    // program. Each row has an id and one column for each of the five languages in
    // Main::AppLanguages. The view's captions refer to the ids: the key "GameName.Proj_pemto"
    // gives "Merge Balls" in English and "合成球" in simplified Chinese. Renaming an id therefore
    // means changing the view, and for "GameMenu.AntiAddiction" also the constant in GameMenuLang.
    // The entry DwPuzzleSingle has no name row, as its caption uses "GameMenu.Start".
    return R"table([
  {"id": "GameMenu.Start", "zh_cn": "开始游戏", "zh_tw": "開始遊戲", "en": "Start Game", "ja": "ゲーム開始", "ko": "게임 시작"},
  {"id": "GameMenu.Share", "zh_cn": "分享", "zh_tw": "分享", "en": "Share", "ja": "シェア", "ko": "공유"},
  {"id": "GameMenu.Feedback", "zh_cn": "反馈", "zh_tw": "反饋", "en": "Feedback", "ja": "ご意見", "ko": "피드백"},
  {"id": "GameMenu.Privacy", "zh_cn": "隐私政策", "zh_tw": "隱私政策", "en": "Privacy", "ja": "個人情報", "ko": "개인정보"},
  {"id": "GameMenu.UserDeal", "zh_cn": "用户协议", "zh_tw": "用戶協議", "en": "Terms", "ja": "利用規約", "ko": "이용약관"},
  {"id": "GameMenu.Article", "zh_cn": "版号", "zh_tw": "版號", "en": "License", "ja": "許可番号", "ko": "허가번호"},
  {"id": "GameName.DwPuzzle", "zh_cn": "水排序", "zh_tw": "水排序", "en": "Water Sort", "ja": "ウォーターソート", "ko": "물 정렬"},
  {"id": "GameName.Proj_pemto", "zh_cn": "合成球", "zh_tw": "合成球", "en": "Merge Balls", "ja": "ボール合成", "ko": "공 합치기"},
  {"id": "GameName.Proj_Brov3D", "zh_cn": "三消方块", "zh_tw": "三消方塊", "en": "Tile Match 3D", "ja": "3Dタイルマッチ", "ko": "3D 타일 매치"},
  {"id": "GameName.Proj_Gearloft", "zh_cn": "汽车工厂", "zh_tw": "汽車工廠", "en": "Car Factory", "ja": "自動車工場", "ko": "자동차 공장"},
  {"id": "GameMenu.AntiAddiction", "zh_cn": "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,享受健康生活。本游戏适合全年龄段用户使用，为了您的健康，请合理控制游戏时间。", "zh_tw": "抵制不良遊戲，拒絕盜版遊戲。注意自我保護，謹防受騙上當。適度遊戲益腦，沉迷遊戲傷身。合理安排時間，享受健康生活。本遊戲適合全年齡段用戶使用，為了您的健康，請合理控制遊戲時間。", "en": "Say no to harmful and pirated games. Protect yourself and beware of scams. Play in moderation: it is good for the mind, while addiction harms the body. Plan your time and enjoy a healthy life. This game suits players of all ages; for your health, please keep your playing time reasonable.", "ja": "不健全なゲームと海賊版を拒否しましょう。自分の身を守り、詐欺に注意しましょう。適度なゲームは脳に良く、のめり込みは体に悪いです。時間を上手に使い、健康的な生活を楽しみましょう。本ゲームは全年齢対象です。健康のため、プレイ時間を適切に管理してください。", "ko": "유해 게임과 불법 복제 게임을 거부하세요. 자신을 보호하고 사기에 주의하세요. 적당한 게임은 두뇌에 좋지만 과몰입은 건강을 해칩니다. 시간을 잘 관리하여 건강한 생활을 즐기세요. 이 게임은 전체 이용가입니다. 건강을 위해 게임 시간을 적절히 조절해 주세요."}
]
)table";
}

}  // namespace GameFrame
