/*
 * Carries the outcome of a web request in two stages. A helper raises a complete or error record
 * to its agent, which knows the task; the manager then builds a start, success or failure record
 * that adds the request's id, address and user data for the callback. Getters return references
 * into the record, so Clear empties what they refer to.
 */
#pragma once
// The argument records of web requests: the helper's (complete, error) and those handed to a
// task's result callback (code 0 start, 1 success, 2 failure). Each is made for one use and
// emptied right after it: receivers must not keep it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Box.h"
#include "framework/kernel/core/GameFrameEventArgs.h"

namespace GameFrame {

// Holds only the bytes: the agent listening to the helper already knows which task they belong to.
class WebRequestAgentHelperCompleteEventArgs : public GameFrameEventArgs {
public:
    static WebRequestAgentHelperCompleteEventArgs Create(std::vector<uint8_t> webResponseBytes);
    const std::vector<uint8_t>& GetWebResponseBytes() const { return webResponseBytes_; }
    void Clear() override { webResponseBytes_.clear(); }

private:
    std::vector<uint8_t> webResponseBytes_;
};

class WebRequestAgentHelperErrorEventArgs : public GameFrameEventArgs {
public:
    static WebRequestAgentHelperErrorEventArgs Create(std::string errorMessage);
    const std::string& ErrorMessage() const { return errorMessage_; }
    // A reference obtained from ErrorMessage() reads as empty after this, so copy the text to keep
    // it.
    void Clear() override { errorMessage_.clear(); }

private:
    std::string errorMessage_;
};

// Common part of the three callback records, which lets a receiver read id, address and user data
// the same way whatever the code.
class WebRequestBaseEventArgs : public GameFrameEventArgs {
public:
    int SerialId() const { return serialId_; }
    const std::string& WebRequestUri() const { return webRequestUri_; }
    const engine::Box& UserData() const { return userData_; }
    void Clear() override;

protected:
    // Protected, so the values are set by the derived Create functions and receivers can only read
    // them.
    void Fill(int serialId, std::string webRequestUri, engine::Box userData);

private:
    int serialId_ = 0;
    std::string webRequestUri_;
    engine::Box userData_;
};

// Adds no payload, so the inherited Clear is enough.
class WebRequestStartEventArgs : public WebRequestBaseEventArgs {
public:
    static WebRequestStartEventArgs Create(int serialId, std::string webRequestUri, engine::Box userData);
};

class WebRequestSuccessEventArgs : public WebRequestBaseEventArgs {
public:
    static WebRequestSuccessEventArgs Create(int serialId, std::string webRequestUri, engine::Box userData,
                                             std::vector<uint8_t> webResponseBytes);
    const std::vector<uint8_t>& GetWebResponseBytes() const { return webResponseBytes_; }
    void Clear() override;

private:
    // The record's own copy, which stays valid during the callback even if the request is removed
    // there.
    std::vector<uint8_t> webResponseBytes_;
};

// Arrives with code 2, both for an error the helper reported and for the agent's own "Timeout"
// text.
class WebRequestFailureEventArgs : public WebRequestBaseEventArgs {
public:
    static WebRequestFailureEventArgs Create(int serialId, std::string webRequestUri, engine::Box userData,
                                             std::string errorMessage);
    const std::string& ErrorMessage() const { return errorMessage_; }
    void Clear() override;

private:
    std::string errorMessage_;
};

}  // namespace GameFrame
