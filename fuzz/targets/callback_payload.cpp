// The native layer's callback payloads as the bridge reads them, and their delivery.
#include "engine/android/NativeMessages.h"
#include "engine/reflect/JsonValue.h"
#include "fuzz/FuzzTarget.h"
#include "sdk/bridge/Util.h"

FUZZ_TARGET(callback_payload) {
    playbox::fuzz::EnsureEngine();
    const std::string text(playbox::fuzz::AsText(data, size));
    // Delivery refuses payloads nested too deeply before a receiver parses them.
    engine::NativeMessages::Send("FuzzNobody", "afterVideo", text);
    engine::NativeMessages::DeliverPending();
    if (!engine::JsonDepthWithin(text)) return 0;
    auto map = GameFrame::Util::DataParse(text);
    GameFrame::Util::GetText(map, "result");
    GameFrame::Util::ToText(map);
    for (const auto& item : GameFrame::Util::DataParses(text)) GameFrame::Util::GetText(item, "orderId");
    GameFrame::Util::DataParseUserInfo(text);
    return 0;
}

FUZZ_SEEDS(callback_payload) {
    using playbox::fuzz::Bytes;
    return {Bytes(R"({"videoFlag":"1","result":"0"})"), Bytes(R"([{"orderId":"o1","productId":"p"},{"orderId":2}])"),
            Bytes("{userId=u1, nickName=Guest,token=abc}")};
}
