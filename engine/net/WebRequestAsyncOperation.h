#pragma once
// WebRequestAsyncOperation: the operation SendWebRequest returns. It is done when the
// request ends (success, failure or abort); progress follows the download progress.
//
//   auto request = WebRequest::Get(url);
//   co_await request->SendWebRequest();            // in a routine
//   if (request->result() == WebRequestResult::Success) Use(request->downloadHandler()->text());
#include <memory>

#include "engine/core/AsyncOperation.h"

namespace engine {

class WebRequest;

class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::weak_ptr<WebRequest> request) : request_(std::move(request)) {}
    // The request, or null once its owners have let it go.
    std::shared_ptr<WebRequest> webRequest() const { return request_.lock(); }

private:
    std::weak_ptr<WebRequest> request_;
};

}  // namespace engine
