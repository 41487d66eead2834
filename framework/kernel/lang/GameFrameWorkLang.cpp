/*
 * Serves the framework's own texts from two sources: the compiled-in LangList, indexed by enum
 * value and language, and a string-keyed table parsed from a packaged resource. Both take the
 * language from LangModule::LangTypeStatic, so no module instance is needed, unless the caller
 * names one. The string-keyed path goes through Table, which loads on first use and keeps the
 * result in Slot until ResetForTests drops it.
 */
#include "framework/kernel/lang/GameFrameWorkLang.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/StaticState.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/lang/LangColumn.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

using FrameworkTable = std::unordered_map<std::string, GFLanguageConfig>;

// Null means no load has been tried; a non-null but empty table means one was tried and gave no
// rows. Table relies on that difference.
std::unique_ptr<FrameworkTable>& Slot() {
    static std::unique_ptr<FrameworkTable> table;
    return table;
}

}  // namespace

// Rows in GameFrameWorkLangKey order; columns ZH_CN, ZH_TW, EN, JA, KO. Leading blanks and the
// closing ")" of some ZH_TW texts belong to the texts.
const char* const GameFrameWorkLang::LangList[KeyCount][LangCount] = {
    {"广告尚未准备好", "廣告尚未準備好", "The ad is not ready", "広告はまだ用意されていない",
     "광고가 현재 준비 중입니다"},
    {"抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,"
     "享受健康生活。本游戏适合全年龄段用户使用，为了您的健康，请合理控制游戏时间。",
     "", "", "", ""},
    {"购买失败", "購買失敗", "BuyFailed", "BuyFailed", "BuyFailed"},
    {"有未完成的订单，是否继续未完成的订单？", "有未完成的訂單，是否繼續未完成的訂單？",
     "Unfinished order exists.Continue?", "未完成なオーダーがいます、続きますか？",
     "미완성 오더가 존재합니다.계속할까요?"},
    {"确认", "確認", "Yes", "Yes", "Yes"},
    {"取消", "取消", "No", "No", "No"},
    {"恢复成功", "恢復成功", "Successful recovery", "成功した回復", "성공적인 복구"},
    {"支付成功", "支付成功", "payment successful", "支払い完了", "결제 성공"},
    {"                   订单处理中", "                   訂單處理中", "                Order processing",
     "                   注文処理", "                   주문 처리"},
    {"你喜欢我们的游戏吗？", "你喜歡我們的遊戲嗎？", "Yo~Baby~Do you like our game?",
     "このゲームがお好きですか？", "게임을 좋아하나요?"},
    {"不喜欢，去吐槽！", "不喜歡，給些建議", "No,I want to complain", "いいえ、ツッコミへ！",
     "아니요, 피드백!"},
    {"再玩一会", "再玩一會", "Review later", "もっと遊びに行く", "계속하기"},
    {"喜欢，去鼓励一下 :)", "喜歡，給點鼓勵 :)", "Yes,let's give you a big hand!", "いいね！良い評価を付ける",
     "좋아요, 평가하기 :)"},
    {"重新连接", "重新連接)", "Reconnect", "再接続", "다시 연결"},
    {"继续购买", "繼續購買)", "KeepBuying", "買い続ける", "계속 구매"},
    {"去登陆", "去登陸)", "To log in", "ログインします", "로그인하기"},
    {"          网络不佳，请检查网络", "          網絡不佳，請檢查網絡)",
     "The network is poor, please check the network",
     "ネットワークが貧弱です。ネットワークを確認してください",
     "네트워크 상태가 좋지 않습니다. 네트워크를 확인하십시오."},
    {"建议登陆账号后再进行购买，购买记录保存至服务器不再丢失",
     "建議登陸賬號後再進行購買，購買記錄保存至服務器不再丟失)",
     "It is recommended to make a purchase after logging in to the account. The purchase record is saved to "
     "the server and will not be lost",
     "アカウントにログインしてから購入することをお勧めします。購入記録はサーバーに保存され、失われることはあ"
     "りません。",
     "계정에 로그인 후 구매를 권장합니다. 구매 내역은 서버에 저장되며 분실되지 않습니다."},
};

// Each row needs all five columns, even if empty, because an omitted one would be a null pointer
// and cannot become a std::string.
std::string GameFrameWorkLang::Get(GameFrameWorkLangKey key) {
    const int row = static_cast<int>(key);
    if (row < 0 || row >= KeyCount) return "";
    const int language = static_cast<int>(LangModule::LangTypeStatic());
    // RU is 5, outside the five columns, so Evaluate_Title in Russian reads LangList[9][2], the
    // English text.
    const int column = language >= 0 && language < LangCount ? language : static_cast<int>(ELangType::EN);
    return LangList[row][column];
}

std::string GameFrameWorkLang::Get(const std::string& key) {
    std::string text = Get(key, LangModule::LangTypeStatic());
    // Two characters shrink to one at the same position, so the search resumes at at + 1, just
    // past the new line feed. A key returned for want of a row is converted too.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

std::string GameFrameWorkLang::Get(const std::string& key, ELangType language) {
    const FrameworkTable& table = Table();
    const auto it = table.find(key);
    if (it == table.end()) return key;
    const std::string* cell = LangColumn(it->second, language);
    // An empty cell is returned as empty text; only a missing column, here AR, falls back to the
    // key.
    return cell ? *cell : key;
}

const std::unordered_map<std::string, GFLanguageConfig>& GameFrameWorkLang::Table() {
    std::unique_ptr<FrameworkTable>& slot = Slot();
    if (slot) return *slot;
    // The empty table is stored before loading, so a failed load leaves it in place and later
    // calls return at the check above, without reading or logging again.
    slot = std::make_unique<FrameworkTable>();
    engine::Ref<engine::TextAsset> asset =
        engine::Resources::Load<engine::TextAsset>("Config/GFLanguageConfig");
    const std::string text = asset ? asset->text() : std::string();
    CLog::LogFrame("读取框架多语言表：" + text);
    if (!asset) {
        CLog::Error("GFLanguageConfig配置文件不存在");
        return *slot;
    }
    ConfigRead::AddRows<GFLanguageConfig>("GFLanguageConfig", text, *slot, false);
    return *slot;
}

// Destroys the table, which ends every reference Table has handed out; the next lookup loads the
// resource again.
void GameFrameWorkLang::ResetForTests() {
    Slot().reset();
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::GameFrameWorkLang::ResetForTests)
