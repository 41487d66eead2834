#pragma once
// WebForm: named text fields posted as an "application/x-www-form-urlencoded" body.
//
//   WebForm form;
//   form.AddField("name", "Ann Lee");
//   form.AddField("score", "12");
//   auto request = WebRequest::Post(url, form);     // body "name=Ann%20Lee&score=12"
//
// Fields keep the order they were added in; a name may repeat.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
public:
    static constexpr std::string_view ContentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

    // "name=value&..." with both sides percent-encoded (RFC 3986 unreserved bytes kept).
    std::string EncodeBody() const;
    static std::string Escape(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
