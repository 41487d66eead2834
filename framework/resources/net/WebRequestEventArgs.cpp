/*
 * Builds and empties the argument records of web requests. The Create functions take their data by
 * value and move it into the record, so a record owns what it carries and does not depend on the
 * task or agent it was made from. The three records for result callbacks share Fill and Clear of
 * their base for id, address and user data, and add their own payload on top.
 */
#include "framework/resources/net/WebRequestEventArgs.h"

namespace GameFrame {

WebRequestAgentHelperCompleteEventArgs WebRequestAgentHelperCompleteEventArgs::Create(
    std::vector<uint8_t> webResponseBytes) {
    WebRequestAgentHelperCompleteEventArgs args;
    // A caller passing an lvalue pays for one copy at the parameter; the move here adds no second
    // copy of the bytes.
    args.webResponseBytes_ = std::move(webResponseBytes);
    return args;
}

WebRequestAgentHelperErrorEventArgs WebRequestAgentHelperErrorEventArgs::Create(std::string errorMessage) {
    WebRequestAgentHelperErrorEventArgs args;
    args.errorMessage_ = std::move(errorMessage);
    return args;
}

void WebRequestBaseEventArgs::Fill(int serialId, std::string webRequestUri, engine::Box userData) {
    serialId_ = serialId;
    webRequestUri_ = std::move(webRequestUri);
    userData_ = std::move(userData);
}

void WebRequestBaseEventArgs::Clear() {
    serialId_ = 0;
    webRequestUri_.clear();
    // Assigning an empty box lets go of this record's hold on the user data.
    userData_ = engine::Box();
}

WebRequestStartEventArgs WebRequestStartEventArgs::Create(int serialId, std::string webRequestUri,
                                                          engine::Box userData) {
    WebRequestStartEventArgs args;
    args.Fill(serialId, std::move(webRequestUri), std::move(userData));
    return args;
}

WebRequestSuccessEventArgs WebRequestSuccessEventArgs::Create(int serialId, std::string webRequestUri,
                                                              engine::Box userData,
                                                              std::vector<uint8_t> webResponseBytes) {
    WebRequestSuccessEventArgs args;
    args.Fill(serialId, std::move(webRequestUri), std::move(userData));
    args.webResponseBytes_ = std::move(webResponseBytes);
    return args;
}

void WebRequestSuccessEventArgs::Clear() {
    // The qualified call runs the base version directly; an unqualified Clear() would call this
    // override again without end.
    WebRequestBaseEventArgs::Clear();
    webResponseBytes_.clear();
}

WebRequestFailureEventArgs WebRequestFailureEventArgs::Create(int serialId, std::string webRequestUri,
                                                              engine::Box userData, std::string errorMessage) {
    WebRequestFailureEventArgs args;
    args.Fill(serialId, std::move(webRequestUri), std::move(userData));
    args.errorMessage_ = std::move(errorMessage);
    return args;
}

void WebRequestFailureEventArgs::Clear() {
    // The base clears only the shared fields, so a payload added to a derived record must be
    // cleared in its own override.
    WebRequestBaseEventArgs::Clear();
    errorMessage_.clear();
}

}  // namespace GameFrame
