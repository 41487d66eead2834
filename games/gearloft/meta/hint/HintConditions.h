/*
 * Three patterns cover these classes. Plain yes/no tests are generated by a macro on top of
 * StateHintCondition; the research conditions share one algorithm and vary its source, filter and
 * price factor; the rest override ConditionChange themselves. EvaluateAtCreation tells Setup which
 * payload to send first, and since TipsEvent stores under the last element, it also decides which
 * key holds the initial value.
 */
#pragma once
// The hint conditions of the game's UI nodes: each replaces only the evaluation of the plain
// condition with a test of one feature's state (the port condition also its handlers).
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "games/gearloft/meta/hint/HintPointCondition.h"
#include "games/gearloft/meta/hint/HintSources.h"

namespace Proj_Gearloft {

// Registers every condition class under its name (the plain one included).
void RegisterHintConditions();

// A condition whose value is one yes/no test of the game's state, evaluated at creation with
// the first key or with all keys.
class StateHintCondition : public HintPointCondition {
public:
    using HintPointCondition::HintPointCondition;
    // Subclasses supply Test and leave this alone; TipsEvent calls it and then files the result by
    // key.
    void ConditionChange(const engine::BoxArray& arg) override { condition = Test(arg) ? 1 : 0; }

protected:
    // The payload is passed through for tests that want it; those in HintConditions.cpp all ignore
    // it and query the game's state.
    virtual bool Test(const engine::BoxArray& arg) = 0;
};

// Name becomes both the class and its ClassName() string, so the two cannot drift apart. At is an
// AtCreation enumerator. The macro only declares Test: a new entry also needs a Test definition
// and a line in RegisterHintConditions.
#define GEARLOFT_HINT_CONDITION(Name, At)                                                  \
    class Name : public StateHintCondition {                                               \
    public:                                                                                \
        using StateHintCondition::StateHintCondition;                                      \
        std::string ClassName() const override { return #Name; }                           \
                                                                                           \
    protected:                                                                             \
        AtCreation EvaluateAtCreation() const override { return AtCreation::At; }          \
        bool Test(const engine::BoxArray& arg) override;                                   \
    };

// For a row with keys A and B, FirstKey sends {A} and stores the initial value under A, while
// AllKeys sends {A, B} and stores it under B alone. The value can fall only after that same key is
// evaluated again, so changing the mode changes which message clears the hint.
GEARLOFT_HINT_CONDITION(TravelHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(SevenDayHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(AchievementHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(GoldSupplyHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(TreasureHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(AddupLoginHint, FirstKey)
GEARLOFT_HINT_CONDITION(CuHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(SliverHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(GoldHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(CuOpenNCondition, AllKeys)
GEARLOFT_HINT_CONDITION(SliverOpenNcondition, AllKeys)
GEARLOFT_HINT_CONDITION(GoldOpenNcondition, AllKeys)
GEARLOFT_HINT_CONDITION(CuOpenTenCondition, AllKeys)
GEARLOFT_HINT_CONDITION(SliverOpenTenCondition, AllKeys)
GEARLOFT_HINT_CONDITION(GoldOpenTenCondition, AllKeys)
GEARLOFT_HINT_CONDITION(CarTypeToggleHitCondition, FirstKey)
GEARLOFT_HINT_CONDITION(SellHintCondition, FirstKey)
GEARLOFT_HINT_CONDITION(CarShowHintCondition, AllKeys)
GEARLOFT_HINT_CONDITION(RebuildHintCondition, AllKeys)
GEARLOFT_HINT_CONDITION(ScienceDiamondHintCondition, FirstKey)
#undef GEARLOFT_HINT_CONDITION

class DayRewardHintCondition : public HintPointCondition {
public:
    using HintPointCondition::HintPointCondition;
    // Latch for the single evaluation that yields 1; nothing in this class sets it back, so only a
    // newly created condition can yield 1 again.
    bool open = false;
    std::string ClassName() const override { return "DayRewardHintCondition"; }
    void ConditionChange(const engine::BoxArray& arg) override;

protected:
    AtCreation EvaluateAtCreation() const override { return AtCreation::AllKeys; }
};

// Starts with the hint on and hands over to the daily task hide flag after a confirming message.
class DailyTaskhintCondition : public HintPointCondition {
public:
    using HintPointCondition::HintPointCondition;
    // True until a message led by a true bool arrives; while it is set, the hide flag is not
    // consulted.
    bool isInit = true;
    std::string ClassName() const override { return "DailyTaskhintCondition"; }
    void ConditionChange(const engine::BoxArray& arg) override;

protected:
    AtCreation EvaluateAtCreation() const override { return AtCreation::FirstKey; }
};

// Research affordability over one currency's offered projects.
class ScienceHintCondition : public HintPointCondition {
public:
    using HintPointCondition::HintPointCondition;
    // The kept projects of the latest evaluation, by research id. Iteration follows insertion
    // order, so affordability is checked in the order the source listed them.
    tsl::ordered_map<int32_t, HintSources::Research> earningsTypeDic;
    void ConditionChange(const engine::BoxArray& arg) override;

protected:
    AtCreation EvaluateAtCreation() const override { return AtCreation::FirstKey; }
    // These three hooks are the only differences between currencies: which projects exist, which
    // of them count, and by how much their prices are multiplied before the check.
    virtual std::vector<HintSources::Research> Offered() const = 0;
    virtual bool Keeps(int32_t researchType) const = 0;
    virtual int32_t PriceFactor() const = 0;
};

// Takes every gold project except types 6 and 7, at its plain price.
class ScienceGoldHintCondition : public ScienceHintCondition {
public:
    using ScienceHintCondition::ScienceHintCondition;
    std::string ClassName() const override { return "ScienceGoldHintCondition"; }

protected:
    std::vector<HintSources::Research> Offered() const override;
    bool Keeps(int32_t researchType) const override { return researchType != 6 && researchType != 7; }
    int32_t PriceFactor() const override { return 1; }
};

// Considers only types 2 to 4 and asks for ten times the price, so the hint appears later than the
// project becomes affordable: a price of 30 needs 300.
class ScienceStockHintCondition : public ScienceHintCondition {
public:
    using ScienceHintCondition::ScienceHintCondition;
    std::string ClassName() const override { return "ScienceStockHintCondition"; }

protected:
    std::vector<HintSources::Research> Offered() const override;
    bool Keeps(int32_t researchType) const override { return researchType >= 2 && researchType <= 4; }
    int32_t PriceFactor() const override { return 10; }
};

// Bound to one car through guid. It evaluates in its own way at creation because ConditionChange
// needs the car object in the payload, which a bare key would not provide.
class CarTypeItemCondition : public HintPointCondition {
public:
    using HintPointCondition::HintPointCondition;
    std::string ClassName() const override { return "CarTypeItemCondition"; }
    void ConditionChange(const engine::BoxArray& arg) override;

protected:
    AtCreation EvaluateAtCreation() const override { return AtCreation::Custom; }
    void EvaluateCustom() override;
};

// Its value is the number of new fetters, over all of them and not for one guid.
class CarFetterHintCondition : public HintPointCondition {
public:
    using HintPointCondition::HintPointCondition;
    std::string ClassName() const override { return "CarFetterHintCondition"; }
    void ConditionChange(const engine::BoxArray& arg) override;

protected:
    AtCreation EvaluateAtCreation() const override { return AtCreation::AllKeys; }
};

// The counterpart for a single fetter, chosen by guid, with a value of 1 or 0.
class CarFetterItemCondition : public HintPointCondition {
public:
    using HintPointCondition::HintPointCondition;
    std::string ClassName() const override { return "CarFetterItemCondition"; }
    void ConditionChange(const engine::BoxArray& arg) override;

protected:
    // Without a guid there is no fetter to ask about, so creation leaves condition at 0.
    AtCreation EvaluateAtCreation() const override { return guid != 0 ? AtCreation::AllKeys : AtCreation::None; }
};

// Goes through TipsEvent only for the evaluation at creation; its own handlers later set condition
// and request the re-check themselves.
class PortHintCondition : public HintPointCondition {
public:
    using HintPointCondition::HintPointCondition;
    std::string ClassName() const override { return "PortHintCondition"; }
    void RegisteredEvents() override;
    void ConditionChange(const engine::BoxArray& arg) override;

protected:
    AtCreation EvaluateAtCreation() const override { return AtCreation::AllKeys; }

private:
    void ResetAndReCheck();
};

}  // namespace Proj_Gearloft
