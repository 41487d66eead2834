#pragma once
// WebFormInfo: the user data of a web request whose body is a form. Pass it boxed as a
// shared pointer:
//
//   auto form = std::make_shared<engine::WebForm>();
//   form->AddField("id", "7");
//   manager->AddWebRequest(url, engine::Box(WebFormInfo::Create(form, engine::Box())), callback);
#include <memory>

#include "engine/net/WebForm.h"
#include "engine/reflect/Box.h"

namespace GameFrame {

class WebFormInfo {
public:
    static std::shared_ptr<WebFormInfo> Create(std::shared_ptr<engine::WebForm> form, engine::Box userData) {
        auto info = std::make_shared<WebFormInfo>();
        info->form_ = std::move(form);
        info->userData_ = std::move(userData);
        return info;
    }

    // Null when there is no form (the request is then a GET).
    const std::shared_ptr<engine::WebForm>& Form() const { return form_; }
    const engine::Box& UserData() const { return userData_; }
    void Clear() {
        form_.reset();
        userData_ = engine::Box();
    }

private:
    std::shared_ptr<engine::WebForm> form_;
    engine::Box userData_;
};

}  // namespace GameFrame
