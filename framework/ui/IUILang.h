#pragma once
// IUILang: a localised component; the window module refreshes every active one after a
// language change.
#include <string>

namespace GameFrame {

class IUILang {
public:
    virtual ~IUILang() = default;
    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string key) = 0;
    virtual const std::string& Value() const = 0;
    virtual void SetValue(std::string value) = 0;
    virtual void Refresh() = 0;
};

}  // namespace GameFrame
