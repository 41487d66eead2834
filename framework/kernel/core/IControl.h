#pragma once
// IControl: a game feature's controller, driven by the logic module.
namespace GameFrame {

class IControl {
public:
    virtual ~IControl() = default;
    virtual bool ActiveUpdate() const = 0;
    virtual void SetActiveUpdate(bool value) = 0;
    // Runs when the game starts; the game's saved models already exist.
    virtual void OnInit() = 0;
    virtual void Updata(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnDispose() = 0;
};

}  // namespace GameFrame
