#pragma once
// WebRequestResult: how a web request ended.
namespace engine {

enum class WebRequestResult {
    InProgress,
    Success,
    // No answer: refused or dropped connection, time-out, bad address, abort.
    ConnectionError,
    // The server answered with an HTTP error status (400 and above).
    ProtocolError,
    // The download handler refused the received data.
    DataProcessingError,
};

}  // namespace engine
