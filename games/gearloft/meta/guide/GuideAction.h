#pragma once
// Guide actions: the object that carries out one step: decides when an active step can start,
// shows it (arrows on its targets, its dialog), recognises the reports that end it and cleans up.
#include <memory>
#include <string>

#include "engine/numeric/BigInteger.h"
#include "games/gearloft/meta/guide/GuideData.h"

namespace Proj_Gearloft {

class IGuideAction {
public:
    virtual ~IGuideAction() = default;
    virtual const std::shared_ptr<GuideData>& data() const = 0;
    virtual void setData(std::shared_ptr<GuideData> value) = 0;
    virtual void SetGuideState(EGuideState state) = 0;
    virtual void Play() = 0;
    virtual void SendOver(EGuideOver kind, const std::string& text) = 0;
    virtual void SendOver(const engine::BigInteger& gold) = 0;
    virtual void SendOver(const std::shared_ptr<GuideData>& step) = 0;
};

class GuideActionBase : public IGuideAction {
public:
    explicit GuideActionBase(std::shared_ptr<GuideData> step) : data_(std::move(step)) {}
    const std::shared_ptr<GuideData>& data() const override { return data_; }
    void setData(std::shared_ptr<GuideData> value) override { data_ = std::move(value); }
    // Only a locked step changes.
    void SetGuideState(EGuideState state) override;
    void Play() override;
    void SendOver(EGuideOver kind, const std::string& text) override;
    void SendOver(const engine::BigInteger& gold) override;
    void SendOver(const std::shared_ptr<GuideData>& step) override;
    virtual bool IsRuning() { return false; }
    virtual void OverDoSomething() {}
    void OverGuideAction();

protected:
    bool Running() const { return data_ && data_->state == EGuideState::Runing; }
    std::shared_ptr<GuideData> data_;
};

class DiglogArrowAction : public GuideActionBase {
public:
    using GuideActionBase::GuideActionBase;
    ~DiglogArrowAction() override;
    bool IsRuning() override;
    void OverDoSomething() override;
    void ClickEverywhere(float x, float y);

private:
    bool listening_ = false;
};

}  // namespace Proj_Gearloft
