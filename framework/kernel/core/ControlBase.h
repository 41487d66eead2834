#pragma once
// ControlBase<T>: the lazily made singleton of a controller class T.
//
//   class ShopControl : public ControlBase<ShopControl>, public IControl {
//       void OnDispose() override { ClearInstance(); }   // the next visit builds a fresh one
//   };
//   ShopControl::I().Buy(3);
#include <memory>

namespace GameFrame {

template <class T>
class ControlBase {
public:
    static T& I() { return *Shared(); }
    static std::shared_ptr<T> Shared() {
        if (!instance) {
            instance = std::make_shared<T>();
            retired_.reset();
        }
        return instance;
    }
    static bool HasInstance() { return instance != nullptr; }
    // Drops the instance and any retired one.
    static void ResetInstance() {
        instance.reset();
        retired_.reset();
    }

protected:
    // Forgets the singleton; the object itself lives on until the next one is made, so a
    // controller may call this from its own OnDispose.
    static void ClearInstance() { retired_ = std::move(instance); }

    static inline std::shared_ptr<T> instance;

private:
    static inline std::shared_ptr<T> retired_;
};

}  // namespace GameFrame
